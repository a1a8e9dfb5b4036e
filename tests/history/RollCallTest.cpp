/*
 * Tests RollCall, which keeps the expected stations not yet heard in their expected order and
 * signals each change, and StationHistory's greeting for a station checking in. The roll call
 * tests feed "+CALL" and "-CALL" changes through play and count the changed, lineRemoved,
 * lineInserted and listReplaced signals. The greeting tests give a history of last-heard days,
 * then compare the greeting for a call on a given day with a given number of weeks.
 */
#include "RollCallTest.h"

#include "history/RollCall.h"
#include "history/StationHistory.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Five stations, most often heard first.
ExpectedStations fiveStations()
{
    // Each entry is call, name and two counts; the first count is read back as heardIn.
    return {
        {QStringLiteral("W7AAA"), QStringLiteral("ANN"), 8, 8},
        {QStringLiteral("W7BBB"), QStringLiteral("BOB"), 7, 8},
        {QStringLiteral("W7CCC"), QStringLiteral("CAL"), 6, 8},
        {QStringLiteral("W7DDD"), QStringLiteral("DOT"), 5, 8},
        {QStringLiteral("W7EEE"), QStringLiteral("EVE"), 4, 8},
    };
}

// Only calls are compared, so the tests do not depend on how the other fields compare.
QStringList callsOf(const ExpectedStations &stations)
{
    QStringList calls;
    for (const ExpectedStation &station : stations)
        calls.append(station.call);
    return calls;
}

// Plays a list of changes on the roll call: "+CALL" a line of it listed, "-CALL" one taken out.
void play(RollCall &rollCall, const QStringList &changes)
{
    // Anything not starting with '+' is played as a removal, so each change string must begin with
    // '+' or '-'.
    for (const QString &change : changes) {
        if (change.startsWith(u'+'))
            rollCall.stationHeard(change.mid(1));
        else
            rollCall.stationRemoved(change.mid(1));
    }
}

} // namespace

void RollCallTest::followsTheStationsList_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("remaining");
    // changedSignals counts only the changes that actually alter the remaining list.
    QTest::addColumn<int>("changedSignals");

    const QString a = QStringLiteral("W7AAA"), b = QStringLiteral("W7BBB"), c = QStringLiteral("W7CCC"),
                  d = QStringLiteral("W7DDD"), e = QStringLiteral("W7EEE");
    QTest::newRow("nothing heard") << QStringList{} << QStringList{a, b, c, d, e} << 0;
    // Hearing D and then A takes each out, and the rest keep their expected order: two changes,
    // two signals.
    QTest::newRow("heard ones leave, order kept")
        << QStringList{"+W7DDD", "+W7AAA"} << QStringList{b, c, e} << 2;
    // Calls are matched after trimming and upper-casing, so " w7ccc " takes out W7CCC.
    QTest::newRow("lower case and spaces") << QStringList{"+ w7ccc "} << QStringList{a, b, d, e} << 1;
    QTest::newRow("not expected changes nothing")
        << QStringList{"+K9ZZZ", "-K9ZZZ"} << QStringList{a, b, c, d, e} << 0;
    // The removed line puts B back between A and D, not at the end, and that removal is the third
    // signal.
    QTest::newRow("removed line puts it back in its place")
        << QStringList{"+W7BBB", "+W7CCC", "-w7bbb"} << QStringList{a, b, d, e} << 3;
    QTest::newRow("removing a station not heard changes nothing")
        << QStringList{"-W7AAA"} << QStringList{a, b, c, d, e} << 0;
    // Listed twice (an edited line, an opened log): back only when both lines are gone.
    QTest::newRow("listed twice, one line removed")
        << QStringList{"+W7AAA", "+W7AAA", "-W7AAA"} << QStringList{b, c, d, e} << 1;
    QTest::newRow("listed twice, both lines removed")
        << QStringList{"+W7AAA", "+W7AAA", "-W7AAA", "-W7AAA"} << QStringList{a, b, c, d, e} << 2;
    QTest::newRow("everyone heard") << QStringList{"+W7AAA", "+W7BBB", "+W7CCC", "+W7DDD", "+W7EEE"}
                                    << QStringList{} << 5;
}

void RollCallTest::followsTheStationsList()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, remaining);
    QFETCH(int, changedSignals);

    RollCall rollCall;
    rollCall.reset(fiveStations());
    // The spy starts after the reset, so only signals from play are counted.
    QSignalSpy changed(&rollCall, &RollCall::changed);
    play(rollCall, changes);
    QCOMPARE(callsOf(rollCall.remaining()), remaining);
    // remainingCount must agree with the list itself.
    QCOMPARE(rollCall.remainingCount(), remaining.size());
    QCOMPARE(changed.count(), changedSignals);
}

void RollCallTest::reportsTheRowOfEachChange()
{
    RollCall rollCall;
    rollCall.reset(fiveStations());
    QSignalSpy removed(&rollCall, &RollCall::lineRemoved);
    QSignalSpy inserted(&rollCall, &RollCall::lineInserted);

    // A window following these rows keeps the same list as remaining().
    play(rollCall, {"+W7AAA", "+W7DDD", "+W7CCC", "-W7DDD", "-W7AAA"});
    QCOMPARE(removed.count(), 3);
    QCOMPARE(removed.at(0).at(0).toInt(), 0);   // A of A B C D E
    QCOMPARE(removed.at(1).at(0).toInt(), 2);   // D of B C D E
    QCOMPARE(removed.at(2).at(0).toInt(), 1);   // C of B C E
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(0).at(0).toInt(), 1);  // D into B E
    // The inserted signal carries the whole ExpectedStation, here D with its counts.
    QCOMPARE(inserted.at(0).at(1).value<ExpectedStation>(), fiveStations().at(3));
    QCOMPARE(inserted.at(1).at(0).toInt(), 0);  // A into B D E
}

void RollCallTest::resetStartsOver()
{
    RollCall rollCall;
    rollCall.reset(fiveStations());
    rollCall.stationHeard(QStringLiteral("W7AAA"));
    // The spy starts after the first hearing, so it counts only the reset, which emits
    // listReplaced once rather than a signal per line.
    QSignalSpy replaced(&rollCall, &RollCall::listReplaced);

    // The history's calls as stored, one given twice: it keeps its first, higher place.
    ExpectedStations tonight = {{QStringLiteral(" w7aaa"), QStringLiteral("ANN"), 3, 4},
                                {QStringLiteral("K9XYZ"), QStringLiteral("XAV"), 2, 4},
                                {QStringLiteral("W7AAA"), QStringLiteral("ANN"), 1, 4}};
    rollCall.reset(tonight);
    QCOMPARE(replaced.count(), 1);
    // " w7aaa" is kept as W7AAA and the later duplicate is dropped, leaving two expected stations.
    QCOMPARE(callsOf(rollCall.remaining()), (QStringList{"W7AAA", "K9XYZ"}));
    QCOMPARE(rollCall.remaining().first().heardIn, 3);
    QCOMPARE(rollCall.expectedCount(), 2);

    // Heard before the reset counts for nothing now.
    rollCall.stationRemoved(QStringLiteral("W7AAA"));
    // The removal finds no hearing of W7AAA since the reset and does nothing; this hearing then
    // takes it out, leaving K9XYZ.
    rollCall.stationHeard(QStringLiteral("w7aaa"));
    QCOMPARE(callsOf(rollCall.remaining()), QStringList{"K9XYZ"});
}

void RollCallTest::greeting_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QString>("greeting");

    // Last heard, per the history below: W7OLD 1 September 2026, w7low (stored lower
    // case) 1 December 2026, W7NUL with no day at all.
    const QDate today(2026, 12, 13);
    QTest::newRow("never heard") << "K9NEW" << today << 8 << "FIRST CHECK-IN";
    QTest::newRow("no day on record is never heard") << "W7NUL" << today << 8 << "FIRST CHECK-IN";
    // From the last day heard to today is 103 days, 14 whole weeks, so W7OLD is back after 14: the
    // week count is days divided by seven, rounded down.
    QTest::newRow("back after 14 whole weeks") << "W7OLD" << today << 8 << "BACK AFTER 14 WEEKS";
    QTest::newRow("typed lower case") << " w7old" << today << 8 << "BACK AFTER 14 WEEKS";
    // 56 days is exactly 8 weeks and gives no greeting, while 57 days gives "BACK AFTER 8 WEEKS":
    // the absence must be longer than the weeks set.
    QTest::newRow("exactly the weeks set") << "W7OLD" << QDate(2026, 10, 27) << 8 << "";
    QTest::newRow("a day past the weeks set") << "W7OLD" << QDate(2026, 10, 28) << 8 << "BACK AFTER 8 WEEKS";
    // W7LOW was last heard 12 days before today, one whole week, which is not more than 8.
    QTest::newRow("heard recently") << "W7LOW" << today << 8 << "";
    // With no weeks set, 7 days gives "1 WEEK" in the singular, while 6 days gives nothing, so at
    // least one whole week is needed; a last day after today gives nothing too.
    QTest::newRow("one week, no weeks set") << "W7LOW" << QDate(2026, 12, 8) << 0 << "BACK AFTER 1 WEEK";
    QTest::newRow("days only, no weeks set") << "W7LOW" << QDate(2026, 12, 7) << 0 << "";
    QTest::newRow("today before the last day heard") << "W7LOW" << QDate(2026, 6, 1) << 0 << "";
}

void RollCallTest::greeting()
{
    QFETCH(QString, call);
    QFETCH(QDate, today);
    QFETCH(int, weeks);
    QFETCH(QString, greeting);

    // w7low is stored in lower case and the lookup still finds it.
    StationHistory history;
    history.setLastHeard({{QStringLiteral("W7OLD"), QDate(2026, 9, 1)},
                          {QStringLiteral("w7low"), QDate(2026, 12, 1)},
                          {QStringLiteral("W7NUL"), QDate()}});
    QCOMPARE(history.greeting(call, today, weeks), greeting);
}

void RollCallTest::secondCheckInTonightIsNotGreeted_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("firstGreeting");

    // The lower-case call checks that recording and lookup both ignore case.
    QTest::newRow("new station") << "k9new" << "FIRST CHECK-IN";
    QTest::newRow("station back") << "W7OLD" << "BACK AFTER 14 WEEKS";
}

void RollCallTest::secondCheckInTonightIsNotGreeted()
{
    QFETCH(QString, call);
    QFETCH(QString, firstGreeting);

    const QDate today(2026, 12, 13);
    StationHistory history;
    history.setLastHeard({{QStringLiteral("W7OLD"), QDate(2026, 9, 1)}});
    QCOMPARE(history.greeting(call, today, 8), firstGreeting);
    history.recordHeard(call, today);
    // After recordHeard on the same day there is no greeting, even in upper case; a week later
    // there is none either, as 7 days is not past 8 weeks.
    QCOMPARE(history.greeting(call.toUpper(), today, 8), QString());
    QCOMPARE(history.greeting(call, today.addDays(7), 8), QString());
}
