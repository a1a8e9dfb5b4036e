/*
 * Tests the shared-net simulation in two steps. First, its field-by-field comparison of two
 * journal nets is checked to name each shared field when that field alone is changed. Second, a
 * full run is checked against a live Postgres server: the simulation is opened, run and settled,
 * and then each station's net must match the net read back from the server. Last, the set of entry
 * ids the stations sent must equal the server's entries exactly, with none repeated.
 */
#include "SharedNetSimulationTest.h"

#include "PostgresServer.h"
#include "SharedNetSimulation.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

using Change = std::function<void(JournalNet &)>;

// Every event uses this one fixed time, so two nets built from the same steps compare equal.
const QDateTime At = QDateTime(QDate(2026, 12, 14), QTime(19, 30), Qt::UTC);

JournalNet someNet()
{
    JournalNet net;
    JournalEvent event;
    event.time = At;
    net.apply(event);
    for (const QString call : {"K1AA", "K2BB"}) {
        // The same event object is reused, so its time stays At for both check-ins.
        event.type = JournalEvent::Checkin;
        event.call = call;
        event.number = int(net.stations.size()) + 1;
        net.apply(event);
    }
    return net;
}

} // namespace

// The simulation's verdict rests on this comparison: each shared field, changed alone, is named.
void SharedNetSimulationTest::theComparisonNamesEachField_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("named");

    // Each row changes one field of a copy, and the expected text is the prefix of the first
    // difference reported.
    QTest::newRow("order") << Change([](JournalNet &n) { n.stations.swapItemsAt(0, 1); }) << "calls in order";
    QTest::newRow("flags") << Change([](JournalNet &n) { n.stations[1].flags.set(u'M', true); }) << "line 2 K2BB (flags)";
    QTest::newRow("late") << Change([](JournalNet &n) { n.stations[0].late = true; }) << "line 1 K1AA (late)";
    QTest::newRow("member") << Change([](JournalNet &n) { n.stations[0].record = 0; }) << "line 1 K1AA (member)";
    QTest::newRow("rechecks") << Change([](JournalNet &n) { n.rechecks.append({"K1AA", At}); }) << "rechecks";
    QTest::newRow("duplicates") << Change([](JournalNet &n) { ++n.duplicates; }) << "duplicates";
    QTest::newRow("tally") << Change([](JournalNet &n) { n.powerC = 3; }) << "POWER C";
    QTest::newRow("unknown") << Change([](JournalNet &n) { n.unknownCalls.append("N1XA"); }) << "UNKNOWN list";
    QTest::newRow("last call") << Change([](JournalNet &n) { n.lastCallAt = At; }) << "last call at";
    QTest::newRow("traffic") << Change([](JournalNet &n) {
        JournalEvent listed;
        listed.type = JournalEvent::TrafficListed;
        listed.time = At;
        listed.number = 1;
        listed.call = "K1AA";
        listed.text = "ROUTINE";
        listed.figure = 1;
        n.apply(listed);
    }) << "traffic";
}

void SharedNetSimulationTest::theComparisonNamesEachField()
{
    QFETCH(Change, change);
    QFETCH(QString, named);

    const JournalNet net = someNet();
    JournalNet changed = net;
    change(changed);
    const QStringList found = SharedNetSimulation::differences(net, changed);
    // Only the first difference has to carry the name; later ones may follow, since a single
    // change can show up in more than one place.
    QVERIFY2(!found.isEmpty() && found.first().startsWith(named), qPrintable(found.join(u'\n')));
    // Record numbers are each station's own; the same member under another number is no difference.
    JournalNet renumbered = net;
    renumbered.stations[0].record = 77;
    QCOMPARE(SharedNetSimulation::differences(net, renumbered), QStringList());
}

void SharedNetSimulationTest::everyStationEndsWithTheServersNet()
{
    PostgresServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(server.createDatabase(QStringLiteral("simulation")), qPrintable(server.errorString()));
    SharedNetSimulation::Size size;   // ten stations, a thousand entries, two restarts
    SharedNetSimulation simulation(server, QStringLiteral("simulation"), size);

    QElapsedTimer took;
    took.start();
    // Each step returns an empty string on success and otherwise a message, which the check
    // prints.
    const QString opened = simulation.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const QString ran = simulation.run();
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
    const qint64 ranMs = took.elapsed();
    const QString settled = simulation.settle(60000);
    QVERIFY2(settled.isEmpty(), qPrintable(settled));
    qInfo("%d entries in %lld ms with %d freezes, %d resets and %d restarts; all quiet %lld ms later", size.entries, ranMs,
          simulation.freezes(), simulation.resets(), size.restarts, took.elapsed() - ranMs);
    // Matching nets prove little unless faults were actually injected during the run.
    QVERIFY(simulation.faultsMade() > 0);

    JournalNet shared;
    QStringList onServer;
    const QString read = simulation.serverNet(&shared, &onServer);
    QVERIFY2(read.isEmpty(), qPrintable(read));
    // The server's net must hold more than ten lines, or the comparisons below would pass on an
    // almost empty net.
    QVERIFY(shared.stations.size() > 10);

    QSet<QString> made;
    int toldProblems = 0;
    for (const auto &station : simulation.stations) {
        const QStringList differ = SharedNetSimulation::differences(station->net, shared);
        QVERIFY2(differ.isEmpty(), qPrintable(station->name() + QStringLiteral(" differs from the server's net in\n")
                                              + differ.join(u'\n')));
        QVERIFY2(station->failures.isEmpty(), qPrintable(station->failures.join(u'\n')));
        // Gathers the id of every entry any station sent, to check against the server below.
        made.unite(QSet<QString>(station->sentIds.begin(), station->sentIds.end()));
        toldProblems += int(station->problems.size());
    }
    // Each entry is on the server once, and nothing else is.
    QCOMPARE(QSet<QString>(onServer.begin(), onServer.end()).size(), onServer.size());
    // An empty missing set together with equal sizes means the server holds exactly the sent ids,
    // with none extra.
    const QSet<QString> missing = made - QSet<QString>(onServer.begin(), onServer.end());
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.begin(), missing.end()).join(u' ')));
    QCOMPARE(onServer.size(), made.size());
    // Crossing entries the others' came before (a listing passed after another station removed it) are told, not lost.
    qInfo("%lld events on the server; %d crossings told", qint64(onServer.size()), toldProblems);
}
