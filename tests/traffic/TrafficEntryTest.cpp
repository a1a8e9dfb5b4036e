/*
 * Tests TrafficEntry: reading five typed fields into a TrafficListing or a problem text, and
 * putting listings into working order.
 */
#include "TrafficEntryTest.h"

#include "traffic/TrafficEntry.h"

#include <QTest>

// Accepted rows show the station and destination upper-cased, the precedence given by its letter
// or its word, and counts from 1 to 999; refused rows name the field and the value. A call sign is
// required, so "" and "=CMD()" are refused, and a destination of 41 characters is one too many.
void TrafficEntryTest::typedListing_data()
{
    QTest::addColumn<QStringList>("typed");   // station, precedence, destination, count, message numbers
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("read");        // station|PRECEDENCE|destination|count|numbers
    QTest::newRow("plain") << QStringList{"k5abc", "routine", "Dallas", "2", "12 13"} << ""
                           << "K5ABC|ROUTINE|DALLAS|2|12 13";
    QTest::newRow("precedence by its letter") << QStringList{"K5ABC", "p", "", "1", ""} << "" << "K5ABC|PRIORITY||1|";
    QTest::newRow("largest count") << QStringList{"K5ABC", "EMERGENCY", "", "999", ""} << "" << "K5ABC|EMERGENCY||999|";
    // "SAN\nANGELO\t TX" reads as "SAN ANGELO TX": the line break becomes one space, and the tab
    // and space together become one.
    QTest::newRow("line breaks in the destination")
        << QStringList{"K5ABC", "W", "SAN\nANGELO\t TX", "1", ""} << "" << "K5ABC|WELFARE|SAN ANGELO TX|1|";
    QTest::newRow("non-Latin destination") << QStringList{"K5ABC", "R", "Київ", "1", ""} << "" << "K5ABC|ROUTINE|КИЇВ|1|";
    QTest::newRow("count 0") << QStringList{"K5ABC", "R", "", "0", ""}
                             << "COUNT: \"0\" is not a whole number from 1 to 999" << "";
    QTest::newRow("count 100000") << QStringList{"K5ABC", "R", "", "100000", ""}
                                  << "COUNT: \"100000\" is not a whole number from 1 to 999" << "";
    QTest::newRow("count in words") << QStringList{"K5ABC", "R", "", "two", ""}
                                    << "COUNT: \"two\" is not a whole number from 1 to 999" << "";
    QTest::newRow("misspelt precedence") << QStringList{"K5ABC", "PRIORTY", "", "1", ""}
                                         << "PRECEDENCE: \"PRIORTY\" is none of ROUTINE, WELFARE, PRIORITY, EMERGENCY" << "";
    QTest::newRow("no station") << QStringList{"", "R", "", "1", ""} << "STATION: \"\" is not a call sign" << "";
    QTest::newRow("station with a formula") << QStringList{"=CMD()", "R", "", "1", ""}
                                            << "STATION: \"=CMD()\" is not a call sign" << "";
    QTest::newRow("destination too long") << QStringList{"K5ABC", "R", QString(41, u'A'), "1", ""}
                                          << "DESTINATION: at most 40 characters" << "";
}

void TrafficEntryTest::typedListing()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, problem);
    QFETCH(QString, read);
    TrafficListing listing;
    // read returns the problem text, empty when the listing was taken; only then is the listing
    // worth checking.
    QCOMPARE(TrafficEntry::read({typed.at(0), typed.at(1), typed.at(2), typed.at(3), typed.at(4)}, &listing), problem);
    if (!problem.isEmpty())
        return;
    // Rebuilt in the same order as the "read" column, with the precedence as its full word.
    const QString got = QStringList{listing.station, PrecedenceText::word(listing.precedence), listing.destination,
                                    QString::number(listing.count), listing.messageNumbers}
                            .join(u'|');
    QCOMPARE(got, read);
}

void TrafficEntryTest::workingOrder()
{
    // Setting passedAt is what marks a listing passed here; its time plays no part in the order.
    const QDateTime passed(QDate(2026, 12, 15), QTime(19, 30));
    QList<TrafficListing> listings;
    auto add = [&](int number, Precedence precedence, bool isPassed) {
        TrafficListing listing;
        listing.number = number;
        listing.station = QStringLiteral("K5ABC");
        listing.precedence = precedence;
        if (isPassed)
            listing.passedAt = passed;
        listings.append(listing);
    };
    add(1, Precedence::Routine, false);
    add(2, Precedence::Emergency, true);
    add(3, Precedence::Priority, false);
    add(4, Precedence::Routine, false);
    add(5, Precedence::Welfare, true);
    add(6, Precedence::Emergency, false);
    QList<int> order;
    for (const TrafficListing &listing : TrafficEntry::inWorkingOrder(listings))
        order << listing.number;
    // What is still to pass comes first, the most urgent on top; passed listings follow.
    QCOMPARE(order, (QList<int>{6, 3, 1, 4, 2, 5}));
}
