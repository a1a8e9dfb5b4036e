/*
 * Drives the traffic window through its edit boxes as an operator would, and checks the table, the
 * totals and the problem line against the journal it writes to. Desk builds a home, a journal
 * inside it that uses the home's fake clock, and the window over that journal; each listing typed
 * goes into the journal, and the window's table and totals follow it.
 */
#include "TrafficWindowTest.h"

#include "TestHome.h"
#include "journal/JournalReader.h"
#include "journal/NetJournal.h"
#include "traffic/TrafficWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class Desk
{
public:
    // Declaration order matters: the journal needs the home's path and clock, and the window needs
    // the journal.
    Desk() : journal(home.path() + QStringLiteral("/journal"), home.clock), window(journal)
    {
        journal.begin();
        window.show();
    }

    // Types one listing as the operator does, ending with Enter in the count box.
    void type(const QString &station, const QString &precedenceLetter, const QString &destination, const QString &count)
    {
        // keyClicks adds to what a box already holds, so station and count are cleared first.
        window.stationBox()->clear();
        QTest::keyClicks(window.stationBox(), station);
        QTest::keyClicks(window.precedenceBox(), precedenceLetter);
        QTest::keyClicks(window.destinationBox(), destination);
        window.countBox()->clear();
        QTest::keyClicks(window.countBox(), count);
        // Return in the count box submits the listing.
        QTest::keyClick(window.countBox(), Qt::Key_Return);
    }

    // Reads one column top to bottom as the table shows it, which after sorting is not the entry
    // order.
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < window.table()->rowCount(); ++row)
            cells << window.table()->item(row, column)->text();
        return cells;
    }

    // Listing numbers are unique, so at most one row is selected.
    void select(const QString &number)
    {
        for (int row = 0; row < window.table()->rowCount(); ++row) {
            if (window.table()->item(row, 0)->text() == number)
                window.table()->setCurrentCell(row, 0);
        }
    }

    TestHome home;
    NetJournal journal;
    TrafficWindow window;
};

} // namespace

void TrafficWindowTest::listingsAreTypedAndJournalled()
{
    Desk desk;
    desk.type(QStringLiteral("k5abc"), QStringLiteral("r"), QStringLiteral("dallas"), QStringLiteral("2"));
    desk.type(QStringLiteral("w5xyz"), QStringLiteral("p"), QStringLiteral("austin"), QStringLiteral("1"));
    desk.type(QStringLiteral("kb5q"), QStringLiteral("e"), QStringLiteral("waco"), QStringLiteral("3"));

    // The most urgent first; numbers stay as listed.
    QCOMPARE(desk.column(0), (QStringList{"3", "2", "1"}));
    QCOMPARE(desk.column(2), (QStringList{"EMERGENCY", "PRIORITY", "ROUTINE"}));
    QCOMPARE(desk.column(3), (QStringList{"WACO", "AUSTIN", "DALLAS"}));
    // QTC is the sum of the counts: 2 + 1 + 3 = 6, all still to pass.
    QCOMPARE(desk.window.totalLabel()->text(), QStringLiteral("QTC 6   (6 to pass)"));

    // The journal on disk holds them: a crash restore brings them back.
    QVERIFY(desk.journal.waitUntilDurable(5000));
    QFile file(desk.journal.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const JournalNet restored = JournalReader::read(file.readAll()).net;
    QCOMPARE(restored.traffic, desk.journal.net().traffic);
    QCOMPARE(restored.traffic.size(), 3);
    // The restored journal keeps the entry order, so the first listing, DALLAS, comes first even
    // though the table shows it last.
    QCOMPARE(restored.traffic.at(0).destination, QStringLiteral("DALLAS"));
}

void TrafficWindowTest::refusedListingKeepsWhatWasTyped()
{
    Desk desk;
    desk.type(QStringLiteral("K5ABC"), QStringLiteral("r"), QStringLiteral("DALLAS"), QStringLiteral("0"));
    QCOMPARE(desk.window.problemLabel()->text(), QStringLiteral("COUNT: \"0\" is not a whole number from 1 to 999"));
    QCOMPARE(desk.window.stationBox()->text(), QStringLiteral("K5ABC"));
    QCOMPARE(desk.window.destinationBox()->text(), QStringLiteral("DALLAS"));
    QVERIFY(desk.journal.net().traffic.isEmpty());

    // Mended, it lists, and the message goes.
    desk.window.countBox()->setText(QStringLiteral("4"));
    QTest::keyClick(desk.window.countBox(), Qt::Key_Return);
    QCOMPARE(desk.journal.net().traffic.size(), 1);
    QVERIFY(desk.window.problemLabel()->text().isEmpty());
}

void TrafficWindowTest::misspeltPrecedenceIsRefused()
{
    Desk desk;
    desk.type(QStringLiteral("K5ABC"), QStringLiteral("PRIORTY"), QStringLiteral("DALLAS"), QStringLiteral("1"));
    QCOMPARE(desk.window.problemLabel()->text(),
             QStringLiteral("PRECEDENCE: \"PRIORTY\" is none of ROUTINE, WELFARE, PRIORITY, EMERGENCY"));
    QCOMPARE(desk.window.precedenceBox()->text(), QStringLiteral("PRIORTY"));
    QVERIFY(desk.journal.net().traffic.isEmpty());
}

void TrafficWindowTest::passingAndRemovingFollowTheJournal()
{
    Desk desk;
    desk.type(QStringLiteral("K5ABC"), QStringLiteral("r"), {}, QStringLiteral("2"));
    desk.type(QStringLiteral("W5XYZ"), QStringLiteral("w"), {}, QStringLiteral("1"));
    desk.type(QStringLiteral("KB5Q"), QStringLiteral("r"), {}, QStringLiteral("5"));

    // The clock moves on 10 minutes, so the pass is stamped 19:10.
    desk.home.clock.time = desk.home.clock.time.addSecs(600);
    desk.select(QStringLiteral("2"));
    desk.window.togglePassed();
    // Passed listings go below what is still to pass.
    QCOMPARE(desk.column(0), (QStringList{"1", "3", "2"}));
    QCOMPARE(desk.column(6).last(), QStringLiteral("passed 19:10"));
    // The counts are 2, 1 and 5, making 8; passing listing 2, which has a count of 1, leaves 7 to
    // pass.
    QCOMPARE(desk.window.totalLabel()->text(), QStringLiteral("QTC 8   (7 to pass)"));

    desk.select(QStringLiteral("3"));
    desk.window.removeSelected();
    QCOMPARE(desk.column(0), (QStringList{"1", "2"}));
    // A removed number is not given again.
    desk.type(QStringLiteral("N5NEW"), QStringLiteral("r"), {}, QStringLiteral("1"));
    // The new listing takes number 4 and, being Routine and still to pass, sits above the passed
    // listing 2.
    QCOMPARE(desk.column(0), (QStringList{"1", "4", "2"}));

    // Passed back to listed, by mistake undone.
    desk.select(QStringLiteral("2"));
    desk.window.togglePassed();
    // After the removal the journal holds listings 1, 2 and 4 in entry order, so index 1 is
    // listing 2; the total is now 2 + 1 + 1 = 4.
    QVERIFY(!desk.journal.net().traffic.at(1).isPassed());
    QCOMPARE(desk.window.totalLabel()->text(), QStringLiteral("QTC 4   (4 to pass)"));
}
