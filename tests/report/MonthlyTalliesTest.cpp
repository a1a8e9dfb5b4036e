/*
 * Checks addNetToMonth and resetMonth through the Report section of a TestHome's settings. store
 * writes Sessions, Checkins and Traffic as text, the call runs, and figures reads the three values
 * back in that order to compare with the expected strings.
 */
#include "MonthlyTalliesTest.h"

#include "TestHome.h"
#include "report/MonthlyTallies.h"

#include <QTest>

namespace {

const QString Report = QStringLiteral("Report");

// Writes the stored figures; an empty text leaves the key absent.
void store(TestHome &home, const QString &sessions, const QString &checkins, const QString &traffic)
{
    // A figure given as an empty string is skipped, so its key stays absent, just as in a store
    // that has never held it.
    const QList<std::pair<QString, QString>> figures{{"Sessions", sessions}, {"Checkins", checkins}, {"Traffic", traffic}};
    for (const auto &[key, value] : figures) {
        if (!value.isEmpty())
            home.settings.writeSetting(Report, key, value);
    }
}

QStringList figures(TestHome &home)
{
    return {home.settings.readSetting(Report, QStringLiteral("Sessions")),
            home.settings.readSetting(Report, QStringLiteral("Checkins")),
            home.settings.readSetting(Report, QStringLiteral("Traffic"))};
}

} // namespace

void MonthlyTalliesTest::netAddedToMonth_data()
{
    QTest::addColumn<QStringList>("before");   // sessions, check-ins, traffic as stored ("" = absent)
    QTest::addColumn<int>("checkinsFigure");
    QTest::addColumn<QStringList>("after");

    // With nothing stored, the call writes sessions 1 and check-ins 3, and writes traffic as 0
    // even though no traffic was passed.
    QTest::newRow("first run ever") << QStringList{"", "", ""} << 3 << QStringList{"1", "3", "0"};
    QTest::newRow("adds to the month") << QStringList{"4", "51", "2"} << 12 << QStringList{"5", "63", "2"};
    QTest::newRow("an empty net still counts as a session") << QStringList{"4", "51", "2"} << 0 << QStringList{"5", "51", "2"};
    // 32767 + 1 = 32768 and 32767 + 12 = 32779, so the figures are not held in 16 bits.
    QTest::newRow("past 32767 never wraps") << QStringList{"32767", "32767", "32767"} << 12
                                            << QStringList{"32768", "32779", "32767"};
    // " 7 nets" reads as 7 and becomes 8; "abc" reads as 0 and becomes 0 + 1; "2.5" reads as 2 and
    // stays 2 because no traffic is added.
    QTest::newRow("figures typed in the report editor") << QStringList{" 7 nets", "abc", "2.5"} << 1
                                                        << QStringList{"8", "1", "2"};
    // Each of these reads as 0: sessions become 0 + 1, check-ins 0 + 3, and traffic is written as
    // 0.
    QTest::newRow("figures beyond any month read as 0") << QStringList{"1e16", "-1e999", "1e999"} << 3
                                                        << QStringList{"1", "3", "0"};
    // 2000000000 + 1 and 1e10 + 3 = 10000000003 come back exact, and a negative traffic figure is
    // kept as it stands.
    QTest::newRow("large figures stay exact") << QStringList{"2000000000", "1e10", "-5"} << 3
                                              << QStringList{"2000000001", "10000000003", "-5"};
}

void MonthlyTalliesTest::netAddedToMonth()
{
    QFETCH(QStringList, before);
    QFETCH(int, checkinsFigure);
    QFETCH(QStringList, after);
    TestHome home;
    store(home, before[0], before[1], before[2]);
    // The two-argument form adds no traffic, as every row's traffic shows.
    addNetToMonth(home.settings, checkinsFigure);
    QCOMPARE(figures(home), after);
}

void MonthlyTalliesTest::trafficKeptOverManyNets()
{
    TestHome home;
    store(home, QString(), QString(), QStringLiteral("7"));
    for (int net = 0; net < 3; ++net)
        addNetToMonth(home.settings, 5);
    QCOMPARE(figures(home), (QStringList{"3", "15", "7"}));
    // Each net's traffic total adds to the month's.
    addNetToMonth(home.settings, 5, 4);
    addNetToMonth(home.settings, 5, 999);
    QCOMPARE(figures(home), (QStringList{"5", "25", "1010"}));
}

void MonthlyTalliesTest::resetKeepsNewMembers()
{
    TestHome home;
    store(home, QStringLiteral("4"), QStringLiteral("51"), QStringLiteral("7"));
    // Set to False first, so the test can see resetMonth set it to True.
    home.settings.writeSetting(Report, QStringLiteral("ResetReport"), QStringLiteral("False"));
    // A NewMember key that must come through the reset untouched.
    home.settings.writeSetting(QStringLiteral("NewMember"), QStringLiteral("0"), QStringLiteral(" SMITH K5NEW"));

    resetMonth(home.settings);

    QCOMPARE(figures(home), (QStringList{"0", "0", "0"}));
    QCOMPARE(home.settings.readSetting(Report, QStringLiteral("ResetReport")), QStringLiteral("True"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("NewMember"), QStringLiteral("0")), QStringLiteral(" SMITH K5NEW"));
    // The next net starts the new month.
    addNetToMonth(home.settings, 9, 3);
    QCOMPARE(figures(home), (QStringList{"1", "9", "3"}));
}
