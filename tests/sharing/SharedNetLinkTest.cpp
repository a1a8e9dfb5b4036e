/*
 * Exercises SharedNetLink against a PostgreSQL server the fixture runs for the whole test case:
 * each test takes a fresh database, builds Station objects that each own a link and spies on its
 * signals, and checks what every station receives and is told. Faults are made by stopping the
 * server, revoking a privilege, writing rows straight into the tables, holding the net's advisory
 * lock from a side connection, and routing a link through a FaultProxy that freezes or resets its
 * connection. initTestCase starts the server once and cleanup restarts it after any test that left
 * it stopped.
 */
#include "SharedNetLinkTest.h"

#include "EndsInTime.h"
#include "FaultProxy.h"
#include "PostgresConnection.h"

#include "sharing/SharedNetLink.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Milliseconds; the usual bound for QTRY waits and for a station waiting on an open or join
// answer.
constexpr int wait = 20000; // the machine is slow and shared
// The test role is trusted without it: a password here only shows that no message gives it away.
const QString unusedPassword = QStringLiteral("trusted-anyway-secret");

// The id is both the event id and the tail of the body, so every body differs and a received event
// can be checked against netEvent(its id).body.
SharedEvent netEvent(const QString &id)
{
    SharedEvent made;
    made.eventId = id;
    made.kind = SharedEvent::netKind();
    made.subject = QStringLiteral("K5AAA");
    made.body = QByteArray("\0\xff\n", 3) + id.toUtf8(); // bytes that text would not keep
    return made;
}

// An empty prefix matches every id, since every string starts with the empty string; the order of
// the events is kept.
QStringList idsOf(const QList<SharedEvent> &events, const QString &prefix = {})
{
    QStringList ids;
    for (const SharedEvent &event : events) {
        if (event.eventId.startsWith(prefix))
            ids.append(event.eventId);
    }
    return ids;
}

// Whether the events are in the server's order, each once.
bool inServerOrder(const QList<SharedEvent> &events)
{
    // A sequence that fails to rise rules out reordering and a row seen twice; the id set also
    // catches one event stored under two sequence numbers.
    QSet<QString> ids;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if ((i > 0 && events.at(i).sequence <= events.at(i - 1).sequence) || ids.contains(events.at(i).eventId))
            return false;
        ids.insert(events.at(i).eventId);
    }
    return true;
}

// One station's link and all it told.
class Station
{
public:
    // Members are built in declaration order, so link must stay declared before the spies, each of
    // which attaches to it; the spies exist before any call, so no early signal is missed.
    Station(const HistoryLocation &server, const QString &name)
        : link(server, name), opened(&link, &SharedNetLink::opened), openFailed(&link, &SharedNetLink::openFailed),
          rejected(&link, &SharedNetLink::rejected), online(&link, &SharedNetLink::onlineChanged),
          control(&link, &SharedNetLink::netControlChanged), listed(&link, &SharedNetLink::netsListed)
    {
        // The link is the lambda's context, so the connection goes away with the link; got gathers
        // every batch in arrival order.
        QObject::connect(&link, &SharedNetLink::received, &link, [this](const QList<SharedEvent> &events) { got += events; });
    }

    QString name() const { return link.station(); }
    // The first argument of the latest opened signal; a default SharedNetInfo when the link has
    // never opened.
    SharedNetInfo net() const { return opened.isEmpty() ? SharedNetInfo() : opened.last().first().value<SharedNetInfo>(); }
    // "no answer" covers a wait that timed out with neither signal, so a failed check still prints
    // a reason.
    QString failure() const { return openFailed.isEmpty() ? QStringLiteral("no answer") : openFailed.last().first().toString(); }
    QStringList ids() const { return idsOf(got); }
    // Every station name netControlChanged has announced, oldest first, so tests can check the
    // whole sequence of handoffs.
    QStringList controls() const
    {
        QStringList stations;
        for (const QList<QVariant> &told : control)
            stations.append(told.first().toString());
        return stations;
    }

    // Waits for the next answer of either kind, then reports whether an opened signal has been
    // recorded.
    [[nodiscard]] bool opens(const QString &netName, const QList<SharedEvent> &opening)
    {
        link.openNew(netName, opening);
        return answered() && !opened.isEmpty();
    }
    [[nodiscard]] bool joins(qint64 id)
    {
        link.join(id);
        return answered() && !opened.isEmpty();
    }

    SharedNetLink link;
    QSignalSpy opened;
    QSignalSpy openFailed;
    QSignalSpy rejected;
    QSignalSpy online;
    QSignalSpy control;
    QSignalSpy listed;
    QList<SharedEvent> got;

private:
    // The count is taken before waiting, so only an answer that comes after the call ends the
    // wait; false when none comes within wait.
    bool answered()
    {
        const qsizetype before = opened.size() + openFailed.size();
        return QTest::qWaitFor([&] { return opened.size() + openFailed.size() > before; }, wait);
    }
};

} // namespace

// One server process serves every test; each test isolates itself by taking its own database.
void SharedNetLinkTest::initTestCase()
{
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

// A test that failed while the server was stopped leaves it running for the next.
void SharedNetLinkTest::cleanup()
{
    // Only a stopped server is restarted, so tests that leave it running pay nothing.
    if (!server_.isRunning())
        QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

// The counter gives each call a new database name, so no test sees another's nets or events. A
// failure to create is only logged, and the test goes on with the location.
HistoryLocation SharedNetLinkTest::freshServer()
{
    const QString name = QStringLiteral("shared_%1").arg(++made_);
    if (!server_.createDatabase(name))
        qWarning("%s", qPrintable(server_.errorString()));
    HistoryLocation location = server_.location(name);
    location.password = unusedPassword;
    return location;
}

// Two stations open and join a net, then send crossing events, and a third joins late; all three
// must hold the same events in the same order.
void SharedNetLinkTest::everyStationGetsTheEventsInTheServersOrder()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Tuesday net"), {netEvent("open-1"), netEvent("open-2")}), qPrintable(a.failure()));
    const SharedNetInfo net = a.net();
    QCOMPARE(net.name, QStringLiteral("Tuesday net"));
    QCOMPARE(net.openedBy, a.name());
    QCOMPARE(net.netControl, a.name());
    QVERIFY(net.openedAt.isValid());
    QTRY_COMPARE_WITH_TIMEOUT(a.ids(), QStringList({"open-1", "open-2"}), wait);
    QVERIFY2(b.joins(net.id), qPrintable(b.failure()));
    QCOMPARE(b.net(), net);
    QTRY_COMPARE_WITH_TIMEOUT(b.controls(), QStringList{a.name()}, wait);
    // B's history after joining must equal A's, events and all fields compared.
    QTRY_COMPARE_WITH_TIMEOUT(b.got, a.got, wait);

    // Both stations send at the same moment, their events crossing on the server.
    QStringList sentByA;
    // Sends alternate between the stations without waiting, so their inserts race on the server.
    QStringList sentByB;
    for (int i = 0; i < 25; ++i) {
        sentByA.append(QStringLiteral("a-%1").arg(i));
        sentByB.append(QStringLiteral("b-%1").arg(i));
        a.link.send(netEvent(sentByA.last()));
        b.link.send(netEvent(sentByB.last()));
    }
    // 52 is the two opening events plus 25 from each station.
    QTRY_COMPARE_WITH_TIMEOUT(a.got.size(), 52, wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.got.size(), 52, wait);
    QCOMPARE(b.got, a.got);
    QVERIFY(inServerOrder(a.got));
    // Each sender's own events keep the order it sent them in, however the two streams interleave.
    QCOMPARE(idsOf(a.got, "a-"), sentByA);
    QCOMPARE(idsOf(a.got, "b-"), sentByB);
    for (const SharedEvent &got : std::as_const(a.got)) {
        QCOMPARE(got.body, netEvent(got.eventId).body);
        // The station field names whichever station sent the event.
        QCOMPARE(got.station, got.eventId.startsWith("b-") ? b.name() : a.name());
        QCOMPARE(got.subject, QStringLiteral("K5AAA"));
    }

    // A station that joins late is given the net from its first event.
    Station late(server, QStringLiteral("N5LATE 3c"));
    // The late station gets the whole net from its first event, not only what is sent after it
    // joins.
    QVERIFY2(late.joins(net.id), qPrintable(late.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(late.got, a.got, wait);
    QTRY_COMPARE_WITH_TIMEOUT(late.controls(), QStringList{a.name()}, wait);
    QCOMPARE(a.got.size(), 52);
    // Nothing was rejected and no link ever reported going offline, since the server stayed up
    // throughout.
    QCOMPARE(a.rejected.count() + b.rejected.count() + late.rejected.count(), 0);
    QCOMPARE(a.online.count() + b.online.count() + late.online.count(), 0);
}

// The link must not deliver an event numbered after another that is still uncommitted, or stations
// would skip the earlier one once it commits.
void SharedNetLinkTest::anEventCommittedLateIsNotMissed()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Slow net"), {netEvent("open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(b.ids(), QStringList{"open"}, wait);

    // A third station's event is on its way in, as a station writes one: its place in the
    // net's order is taken, its transaction not yet committed.
    PostgresConnection slow(server_, server.database);
    // The side connection takes the same advisory lock keyed by the net id that a sending station
    // holds, then inserts without committing.
    QVERIFY2(slow.exec("BEGIN") && slow.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(a.net().id))
                 && slow.exec(QStringLiteral("INSERT INTO kestrelo_shared_events (net_id, event_id, station, kind, body)"
                                             " VALUES (%1, 'slow-1', 'K5SLO 4d', 'net', '\\x01'::bytea)")
                                  .arg(a.net().id)),
             qPrintable(slow.error()));
    a.link.send(netEvent("quick-1"));
    // Station A waits for it; had it not, B would already have A's event.
    PostgresConnection watcher(server_, server.database);
    // The wait ends once one advisory lock request is seen ungranted, meaning A's send is blocked
    // behind the side connection; if B already has A's event instead, the order check below fails.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.value("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted").toInt() == 1
                                 || b.ids().contains("quick-1"),
                             wait);
    // Committing releases the lock, letting A's insert go ahead after slow-1.
    QVERIFY2(slow.exec("COMMIT"), qPrintable(slow.error()));
    for (Station *station : {&a, &b})
        QTRY_COMPARE_WITH_TIMEOUT(station->ids(), QStringList({"open", "slow-1", "quick-1"}), wait);
    QVERIFY(inServerOrder(b.got));
}

// Events queued while the server is down must go out once it is back, with resent duplicates
// stored and delivered only once.
void SharedNetLinkTest::eventsSentWhileTheServerIsAwayArriveOnce()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Storm watch"), {netEvent("a-open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    a.link.send(netEvent("a-before"));
    b.link.send(netEvent("b-before"));
    // 3 is the opening event plus one "before" event from each station.
    QTRY_COMPARE_WITH_TIMEOUT(a.got.size(), 3, wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.got.size(), 3, wait);

    QVERIFY2(server_.stop(), qPrintable(server_.errorString()));
    // Each link reports going offline exactly once while the server is down.
    QTRY_COMPARE_WITH_TIMEOUT(a.online.count(), 1, wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.online.count(), 1, wait);
    for (Station *station : {&a, &b}) {
        QCOMPARE(station->online.first().at(0).toBool(), false);
        const QString reason = station->online.first().at(1).toString();
        // The reason names the server by its display name and never includes the password.
        QVERIFY2(reason.contains(server.displayName()) && !reason.contains(server.password), qPrintable(reason));
    }
    QStringList awayA;
    QStringList awayB;
    for (int i = 0; i < 5; ++i) {
        awayA.append(QStringLiteral("a-away-%1").arg(i));
        awayB.append(QStringLiteral("b-away-%1").arg(i));
        a.link.send(netEvent(awayA.last()));
        b.link.send(netEvent(awayB.last()));
    }
    // Sent again, as after a connection lost before the server's answer: kept once.
    a.link.send(netEvent("a-before"));
    // a-before is already on the server and a-away-0 is already queued; both are sent again to
    // check they are kept once.
    a.link.send(netEvent("a-away-0"));
    // With the server down, waitUntilSent gives up after 300 ms and reports that events are still
    // waiting.
    QVERIFY(!a.link.waitUntilSent(300));
    // Nothing new arrives while the server is away.
    QCOMPARE(a.got.size(), 3);

    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
    for (Station *station : {&a, &b}) {
        QTRY_COMPARE_WITH_TIMEOUT(station->online.count(), 2, wait);
        // Coming back online is told with true and an empty reason.
        QCOMPARE(station->online.last(), QVariantList({true, QString()}));
        QVERIFY(station->link.waitUntilSent(wait));
        // 13 is the 3 earlier events plus 5 away events from each station; the two resends add
        // nothing.
        QTRY_COMPARE_WITH_TIMEOUT(station->got.size(), 13, wait);
    }
    QCOMPARE(b.got, a.got);
    QVERIFY(inServerOrder(a.got));
    QCOMPARE(idsOf(a.got, "a-away-"), awayA);
    QCOMPARE(idsOf(a.got, "b-away-"), awayB);
    PostgresConnection side(server_, server.database);
    // The server's table also holds 13 rows, so duplicates were dropped on the server too, not
    // only hidden at the stations.
    QCOMPARE(side.value("SELECT count(*) FROM kestrelo_shared_events").toInt(), 13);

    b.link.send(netEvent("b-after"));
    // One more event after the return brings every station to 14.
    QTRY_COMPARE_WITH_TIMEOUT(a.ids().size(), 14, wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.got, a.got, wait);
    // Only the one loss and one return were told; the extra event caused no further change.
    QCOMPARE(a.online.count(), 2);
    QCOMPARE(b.online.count(), 2);
}

// A server that refuses inserts marks the link offline with the server's reason, and the queued
// events go out once inserts are allowed again.
void SharedNetLinkTest::eventsTheServerRefusesWaitUntilItTakesThem()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Locked net"), {netEvent("a-open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));

    PostgresConnection owner(server_, server.database);
    // Taking away the insert privilege makes every send from the stations fail with a permission
    // error.
    QVERIFY2(owner.exec("REVOKE INSERT ON kestrelo_shared_events FROM kestrelo"), qPrintable(owner.error()));
    a.link.send(netEvent("a-1"));
    a.link.send(netEvent("a-2"));
    QTRY_COMPARE_WITH_TIMEOUT(a.online.count(), 1, wait);
    const QString reason = a.online.first().at(1).toString();
    QVERIFY2(reason.contains(server.displayName()) && reason.contains("take the events") && reason.contains("permission denied"),
             qPrintable(reason));
    // Tried again each second, and told once.
    QVERIFY(!a.link.waitUntilSent(2500));
    // Retries while refused do not tell the link's state again.
    QCOMPARE(a.online.count(), 1);

    QVERIFY2(owner.exec("GRANT INSERT ON kestrelo_shared_events TO kestrelo"), qPrintable(owner.error()));
    // Once inserts are allowed, the waiting events go out without any new send call.
    QVERIFY(a.link.waitUntilSent(wait));
    for (Station *station : {&a, &b})
        QTRY_COMPARE_WITH_TIMEOUT(station->ids(), QStringList({"a-open", "a-1", "a-2"}), wait);
    QTRY_COMPARE_WITH_TIMEOUT(a.online.count(), 2, wait);
    QCOMPARE(a.online.last(), QVariantList({true, QString()}));
    // B sent nothing, so B never saw a failure and was never told it went offline.
    QCOMPARE(b.online.count(), 0);
}

// Events the link cannot store are dropped with a warning instead of being sent, and they do not
// block the events behind them.
void SharedNetLinkTest::unfitEventsAreNotSent()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    SharedEvent empty = netEvent("empty");
    empty.body.clear();
    SharedEvent nul = netEvent("nul");
    nul.subject = QStringLiteral("K5A") + QChar(0);
    // One unfit event in the opening list makes the whole open fail, with a reason naming the
    // problem.
    QVERIFY(!a.opens(QStringLiteral("Unfit net"), {netEvent("open"), nul}));
    QVERIFY2(a.failure().contains("a NUL character"), qPrintable(a.failure()));

    QVERIFY2(a.opens(QStringLiteral("Fit net"), {netEvent("open")}), qPrintable(a.failure()));
    // Each expected warning is swallowed instead of printed, and QtTest fails the test if it does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, "The shared net link dropped an event that holds an event body of 0 bytes.");
    QTest::ignoreMessage(QtWarningMsg, "The shared net link dropped an event that holds a NUL character.");
    // None of them holds up the events after it.
    for (const SharedEvent &event : {netEvent("fit-1"), empty, nul, netEvent("fit-2")})
        a.link.send(event);
    // Every fit event has gone; the dropped ones are not left waiting.
    QVERIFY(a.link.waitUntilSent(wait));
    QTRY_COMPARE_WITH_TIMEOUT(a.ids(), QStringList({"open", "fit-1", "fit-2"}), wait);
    // Dropping events is not a loss of connection, so no online change is told.
    QCOMPARE(a.online.count(), 0);
}

// Each row writes one event that breaks a bound the link checks, straight into the table,
// bypassing every link.
void SharedNetLinkTest::rowsNoStationWroteAreLeftOutAndTold_data()
{
    QTest::addColumn<QString>("change");     // made to the table before the row goes in
    QTest::addColumn<QString>("row");        // event_id, station, kind, subject, body
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("othersKept");

    const QString one = QStringLiteral("'\\x01'::bytea");
    QTest::newRow("unknown kind") << "" << "'x', 'K5BAD', 'chat', '', " + one << "an event of kind \"chat\"" << true;
    QTest::newRow("empty event id") << "" << "'', 'K5BAD', 'net', '', " + one << "an event id of 0 characters" << true;
    QTest::newRow("long station") << "" << "'x', repeat('W', 70), 'net', '', " + one << "a station name of 70 characters" << true;
    QTest::newRow("huge subject") << "" << "'x', 'K5BAD', 'net', repeat('s', 300000), " + one
                                  << "a subject of 300000 characters" << true;
    QTest::newRow("empty body") << "" << "'x', 'K5BAD', 'net', '', ''::bytea" << "an event body of 0 bytes" << true;
    // One byte over the largest body; decode of repeat('ab', n) as hex gives n bytes, one per pair
    // of hex digits.
    const int huge = SharedEvent::MaxBodySize + 1;
    QTest::newRow("huge body") << "" << QStringLiteral("'x', 'K5BAD', 'net', '', decode(repeat('ab', %1), 'hex')").arg(huge)
                               << QStringLiteral("an event body of %1 bytes").arg(huge) << true;
    // Allowing NULL in a column lets a row with no value reach the readers.
    QTest::newRow("no body") << "ALTER TABLE kestrelo_shared_events ALTER COLUMN body DROP NOT NULL"
                             << "'x', 'K5BAD', 'net', '', NULL" << "no event body" << true;
    QTest::newRow("no subject") << "ALTER TABLE kestrelo_shared_events ALTER COLUMN subject DROP NOT NULL"
                                << "'x', 'K5BAD', 'net', NULL, " + one << "no subject" << true;
    // Every row of a table whose body is text is left out, that one's own events too.
    QTest::newRow("body of text") << "ALTER TABLE kestrelo_shared_events ALTER COLUMN body TYPE text USING encode(body, 'escape')"
                                  << "'x', 'K5BAD', 'net', '', 'plain'" << "an event body that is no bytes" << false;
}

// Both stations must report the bad row once, skip it, and go on receiving the events sent after
// it.
void SharedNetLinkTest::rowsNoStationWroteAreLeftOutAndTold()
{
    QFETCH(QString, change);
    QFETCH(QString, row);
    QFETCH(QString, told);
    QFETCH(bool, othersKept);

    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Rough rows"), {netEvent("good-1")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(b.ids(), QStringList{"good-1"}, wait);

    PostgresConnection side(server_, server.database);
    // The table is altered only for rows that give a change.
    QVERIFY2(change.isEmpty() || side.exec(change), qPrintable(side.error()));
    // The row goes in through a plain side connection, so no station wrote it.
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO kestrelo_shared_events (net_id, event_id, station, kind, subject, body)"
                                      " VALUES (%1, %2)")
                           .arg(a.net().id)
                           .arg(row)),
             qPrintable(side.error()));
    // Found by the look each second, as the row came with no notification.
    for (Station *station : {&a, &b}) {
        // Each station rejects the row once.
        QTRY_COMPARE_WITH_TIMEOUT(station->rejected.count(), 1, wait);
        const QString reason = station->rejected.first().first().toString();
        QVERIFY2(reason.contains(told) && reason.contains(server.displayName()), qPrintable(reason));
    }
    // Each row is told once: the events after it come without it.
    a.link.send(netEvent("good-2"));
    a.link.send(netEvent("good-3"));
    QVERIFY(a.link.waitUntilSent(wait));
    const QStringList kept = othersKept ? QStringList{"good-1", "good-2", "good-3"} : QStringList{"good-1"};
    for (Station *station : {&a, &b}) {
        // Kept: 1 rejected row plus 3 good events make 4. Not kept: good-2 and good-3 are rejected
        // too, 3 rejected plus good-1 make 4.
        QTRY_COMPARE_WITH_TIMEOUT(station->rejected.count() + station->got.size(), 4, wait);
        QCOMPARE(station->ids(), kept);
        // A rejected row is not a lost connection, so no station's link reports going offline.
        QCOMPARE(station->online.count(), 0);
    }
}

// Listing shows only open nets, newest first, and cuts the texts of a row no station wrote.
void SharedNetLinkTest::openNetsAreListedMostRecentFirst()
{
    const HistoryLocation server = freshServer();
    Station lister(server, QStringLiteral("N5LIST 9z"));
    // A server no station has used yet lists none, and is left without tables.
    lister.link.listNets();
    // The list always arrives as a signal, even when the server has no nets.
    QTRY_COMPARE_WITH_TIMEOUT(lister.listed.count(), 1, wait);
    QCOMPARE(lister.listed.last().at(0).value<QList<SharedNetInfo>>(), QList<SharedNetInfo>());
    // An empty second argument means the listing succeeded.
    QCOMPARE(lister.listed.last().at(1).toString(), QString());
    PostgresConnection side(server_, server.database);
    // to_regclass gives NULL for a table that does not exist, so listing did not create the
    // schema.
    QCOMPARE(side.value("SELECT to_regclass('kestrelo_shared_nets') IS NULL").toBool(), true);

    Station monday(server, QStringLiteral("K5MON 1a"));
    Station tuesday(server, QStringLiteral("K5TUE 2b"));
    Station wednesday(server, QStringLiteral("K5WED 3c"));
    // A net may be opened with no opening events.
    QVERIFY2(monday.opens(QStringLiteral("Monday net"), {}), qPrintable(monday.failure()));
    QVERIFY2(tuesday.opens(QStringLiteral("Tuesday net"), {netEvent("t-1")}), qPrintable(tuesday.failure()));
    QVERIFY2(wednesday.opens(QStringLiteral("Wednesday net"), {}), qPrintable(wednesday.failure()));
    tuesday.link.closeNet();
    // closeNet gives no signal the test can wait on, so the test waits for the server's row to
    // show the net closed.
    QTRY_COMPARE_WITH_TIMEOUT(side.value("SELECT count(*) FROM kestrelo_shared_nets WHERE closed_at IS NOT NULL").toInt(), 1, wait);

    lister.link.listNets();
    QTRY_COMPARE_WITH_TIMEOUT(lister.listed.count(), 2, wait);
    QCOMPARE(lister.listed.last().at(1).toString(), QString());
    const QList<SharedNetInfo> nets = lister.listed.last().at(0).value<QList<SharedNetInfo>>();
    // The closed Tuesday net is left out; Wednesday, opened last, comes first.
    QCOMPARE(nets, QList<SharedNetInfo>({wednesday.net(), monday.net()}));
    QVERIFY(nets.first().openedAt >= nets.last().openedAt);
    QCOMPARE(nets.first().openedBy, wednesday.name());

    // A row no station wrote: its texts are read cut to the events' bound.
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO kestrelo_shared_nets (name, opened_by, net_control)"
                                      " VALUES (repeat('N', 100000), repeat('B', 100000), repeat('C', 100000))")),
             qPrintable(side.error()));
    lister.link.listNets();
    QTRY_COMPARE_WITH_TIMEOUT(lister.listed.count(), 3, wait);
    const SharedNetInfo huge = lister.listed.last().at(0).value<QList<SharedNetInfo>>().first();
    // Each text is cut to SharedEvent::MaxTextSize characters rather than refused.
    QCOMPARE(huge.name, QString(SharedEvent::MaxTextSize, u'N'));
    QCOMPARE(huge.openedBy.size(), SharedEvent::MaxTextSize);
    QCOMPARE(huge.netControl.size(), SharedEvent::MaxTextSize);
}

// A takeover by any station is announced to every station, and a late joiner learns the current
// net control from the net it joins.
void SharedNetLinkTest::takingOverIsSeenByEveryStation()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Relief net"), {netEvent("a-open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    // Joining or opening announces the net control once, the station that opened the net.
    QTRY_COMPARE_WITH_TIMEOUT(a.controls(), QStringList{a.name()}, wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.controls(), QStringList{a.name()}, wait);

    b.link.takeOver();
    QTRY_COMPARE_WITH_TIMEOUT(a.controls(), QStringList({a.name(), b.name()}), wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.controls(), QStringList({a.name(), b.name()}), wait);

    Station late(server, QStringLiteral("N5LATE 3c"));
    QVERIFY2(late.joins(a.net().id), qPrintable(late.failure()));
    // The net info a late joiner receives already names B, the station that took over.
    QCOMPARE(late.net().netControl, b.name());
    QTRY_COMPARE_WITH_TIMEOUT(late.controls(), QStringList{b.name()}, wait);

    a.link.takeOver();
    for (Station *station : {&a, &b, &late})
        QTRY_COMPARE_WITH_TIMEOUT(station->controls().last(), a.name(), wait);
    QCOMPARE(a.controls(), QStringList({a.name(), b.name(), a.name()}));
    // The late station's history starts at its join, so it lacks A's first announcement.
    QCOMPARE(late.controls(), QStringList({b.name(), a.name()}));
}

// serverAnswers marks rows where the server is reached and only the net is missing, so listing and
// opening a new net still work there.
void SharedNetLinkTest::refusedJoinsAreTold_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("serverAnswers");

    QTest::newRow("SQLite file") << "sqlite" << "needs the club's PostgreSQL server" << false;
    QTest::newRow("no such net") << "missing" << "has no open net numbered 4242" << true;
    QTest::newRow("closed net") << "closed" << "has no open net numbered" << true;
    QTest::newRow("wrong password") << "password" << "password authentication failed" << false;
    QTest::newRow("nothing listening") << "port" << "could not be reached" << false;
}

void SharedNetLinkTest::refusedJoinsAreTold()
{
    QFETCH(QString, refusal);
    QFETCH(QString, told);
    QFETCH(bool, serverAnswers);

    QTemporaryDir folder;
    HistoryLocation server = freshServer();
    qint64 id = 4242;
    // Each refusal alters the location or the net id before the station tries to join.
    if (refusal == "sqlite") {
        // A location with only a SQLite path, every server field left empty.
        server = HistoryLocation();
        server.sqlitePath = folder.filePath(QStringLiteral("history.sqlite"));
    } else if (refusal == "closed") {
        Station opener(server, QStringLiteral("K5OLD 0a"));
        QVERIFY2(opener.opens(QStringLiteral("Last week"), {}), qPrintable(opener.failure()));
        opener.link.closeNet();
        PostgresConnection side(server_, server.database);
        QTRY_COMPARE_WITH_TIMEOUT(side.value("SELECT count(*) FROM kestrelo_shared_nets WHERE closed_at IS NOT NULL").toInt(), 1, wait);
        id = opener.net().id;
    } else if (refusal == "password") {
        // The guarded user with a wrong password makes the server refuse the login itself.
        server.user = PostgresServer::guardedUser();
        server.password = QStringLiteral("not-the-password");
    } else if (refusal == "port") {
        // Port 1 or 2, whichever the test server is not on, so nothing answers.
        server.port = server_.port() == 1 ? 2 : 1;
    }

    Station station(server, QStringLiteral("K5NC 1a"));
    QVERIFY(!station.joins(id));
    const QString reason = station.failure();
    QVERIFY2(reason.contains(told) && reason.contains(server.displayName()), qPrintable(reason));
    // The SQLite location has no password, so the leak check applies only when one is set.
    const bool hasPassword = !server.password.isEmpty();
    QVERIFY2(!hasPassword || !reason.contains(server.password), qPrintable(reason));

    // The same server answers a list, and opening a net, alike.
    station.link.listNets();
    // listNets answers with a signal even when the server cannot be used.
    QTRY_COMPARE_WITH_TIMEOUT(station.listed.count(), 1, wait);
    const QString listError = station.listed.last().at(1).toString();
    // The list error is empty exactly when the server answers.
    QCOMPARE(listError.isEmpty(), serverAnswers);
    QVERIFY2(serverAnswers || (listError.contains(told) && !(hasPassword && listError.contains(server.password))),
             qPrintable(listError));
    // Opening a new net works only where the server answers.
    QCOMPARE(station.opens(QStringLiteral("Next week"), {netEvent("n-1")}), serverAnswers);
    // No link ever came online, so none reports going offline.
    QCOMPARE(station.online.count(), 0);
}

// Times 21 round trips from one station's send to the other's received signal and requires the
// median to be under 100 ms.
void SharedNetLinkTest::anEventReachesTheOtherStationQuickly()
{
    const HistoryLocation server = freshServer();
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Timed net"), {}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));

    QElapsedTimer clock;
    clock.start();
    qint64 sentAt = 0;
    QString awaited;
    QList<double> delaysMs;
    // Only the awaited event is timed, so other events in the same batch do not add samples.
    QObject::connect(&b.link, &SharedNetLink::received, &b.link, [&](const QList<SharedEvent> &events) {
        for (const SharedEvent &got : events) {
            if (got.eventId == awaited)
                delaysMs.append(double(clock.nsecsElapsed() - sentAt) / 1e6);
        }
    });
    // The spy is used only for its wait, which runs the event loop until the next batch arrives.
    QSignalSpy arrived(&b.link, &SharedNetLink::received);
    // An odd count, so after sorting the median is the single middle sample, index 10.
    constexpr int samples = 21;
    for (int i = 0; i < samples; ++i) {
        awaited = QStringLiteral("timed-%1").arg(i);
        sentAt = clock.nsecsElapsed();
        a.link.send(netEvent(awaited));
        // A spy's wait runs an event loop, so the answer is taken the moment it comes.
        const QDeadlineTimer deadline(wait);
        // Waits batch by batch until this sample is recorded or its deadline passes; the remaining
        // time is kept at least 1 ms so wait is never given zero.
        while (delaysMs.size() <= i && !deadline.hasExpired())
            arrived.wait(int(std::max<qint64>(1, deadline.remainingTime())));
        // A sample that never arrived fails the test here instead of skewing the median.
        QCOMPARE(delaysMs.size(), i + 1);
    }
    std::sort(delaysMs.begin(), delaysMs.end());
    const double median = delaysMs.at(samples / 2);
    qInfo("From send() at one station to received() at the other: median %.1f ms of %d (%.1f to %.1f ms)", median, samples,
          delaysMs.first(), delaysMs.last());
    // The median is checked, so a few slow samples on a busy machine do not fail the test.
    QVERIFY2(median < 100, qPrintable(QString::number(median)));
}

// Points the location at the proxy on the loopback address and keeps its database, user and
// password.
HistoryLocation SharedNetLinkTest::through(HistoryLocation server, const FaultProxy &proxy)
{
    server.host = QStringLiteral("127.0.0.1");
    server.port = proxy.port();
    return server;
}

// A link that holds its connection open and passes nothing: told within 20 s, and once it
// passes again, what waited goes out and the stations agree within a few seconds.
void SharedNetLinkTest::aFrozenLinkIsToldAndCaughtUpWhenItReturns()
{
    // Only A goes through the proxy; B talks to the server directly.
    const HistoryLocation server = freshServer();
    FaultProxy proxy(quint16(server.port));
    QVERIFY(proxy.port() != 0);
    Station a(through(server, proxy), QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Storm watch"), {netEvent("a-open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(b.got.size(), 1, wait);

    proxy.freeze();
    QElapsedTimer frozen;
    frozen.start();
    a.link.send(netEvent("a-frozen-1"));
    // B's event still reaches the server while A's connection is frozen.
    b.link.send(netEvent("b-meanwhile"));
    a.link.send(netEvent("a-frozen-2"));
    // 25 s is a margin over the 20 s bound checked next, so a late report fails that check with
    // the elapsed time printed.
    QTRY_COMPARE_WITH_TIMEOUT(a.online.count(), 1, 25000);
    QVERIFY2(frozen.elapsed() < 20000, qPrintable(QString::number(frozen.elapsed())));
    QCOMPARE(a.online.first().at(0).toBool(), false);
    const QString reason = a.online.first().at(1).toString();
    // The reason may be the link's own wording or a timeout text from the connection.
    QVERIFY2(reason.contains(QStringLiteral("did not answer within")) || reason.contains(QStringLiteral("timeout")), qPrintable(reason));
    // None of A's events sent while frozen reached the server.
    QCOMPARE(idsOf(b.got, "a-frozen"), QStringList());

    proxy.pass();
    QElapsedTimer back;
    back.start();
    // 4 is A's opening event, B's event, and A's two frozen events.
    QTRY_COMPARE_WITH_TIMEOUT(b.got.size(), 4, wait);
    QTRY_COMPARE_WITH_TIMEOUT(a.got.size(), 4, wait);
    // Told once the look that brought the events in has ended.
    QTRY_COMPARE_WITH_TIMEOUT(a.online.last(), QVariantList({true, QString()}), wait);
    // Two seconds to retry, and a look: the link is never left waiting out a long back-off.
    QVERIFY2(back.elapsed() < 8000, qPrintable(QString::number(back.elapsed())));
    // Both stations end with the same history in the server's order.
    QCOMPARE(a.got, b.got);
    QVERIFY(inServerOrder(a.got));
    QCOMPARE(idsOf(a.got, "a-frozen"), QStringList({"a-frozen-1", "a-frozen-2"}));
}

// Connections torn down while events go out (the commit may or may not have happened):
// the events are sent again and each is on the server once.
void SharedNetLinkTest::aResetMidSendCountsEachEventOnce()
{
    // Four resets land among 60 sends, at i = 7, 22, 37 and 52.
    const HistoryLocation server = freshServer();
    FaultProxy proxy(quint16(server.port));
    Station a(through(server, proxy), QStringLiteral("K5NC 1a"));
    QVERIFY2(a.opens(QStringLiteral("Storm watch"), {netEvent("a-open")}), qPrintable(a.failure()));
    QStringList sent;
    for (int i = 0; i < 60; ++i) {
        sent.append(QStringLiteral("a-%1").arg(i));
        a.link.send(netEvent(sent.last()));
        if (i % 15 == 7)
            proxy.reset();
        // A short pause between sends spreads them out, so resets fall while events are going out.
        QTest::qWait(5);
    }
    QVERIFY(a.link.waitUntilSent(wait));
    // 61 is the 60 sends plus the opening event.
    QTRY_COMPARE_WITH_TIMEOUT(a.got.size(), 61, wait);
    QVERIFY(inServerOrder(a.got));
    QStringList got = idsOf(a.got, "a-");
    // a-open also starts with "a-", so it is removed before comparing with the sent list.
    got.removeOne(QStringLiteral("a-open"));
    QCOMPARE(got, sent);
    PostgresConnection side(server_, server.database);
    // The server holds 61 rows with 61 distinct ids, so no event was stored twice.
    QCOMPARE(side.value("SELECT count(*) FROM kestrelo_shared_events").toInt(), 61);
    QCOMPARE(side.value("SELECT count(DISTINCT event_id) FROM kestrelo_shared_events").toInt(), 61);
}

// A call under way on a frozen link does not hold the link's end.
void SharedNetLinkTest::theLinkEndsInTimeWhileFrozen()
{
    // The station lives in a unique_ptr, the form endProblem is given.
    const HistoryLocation server = freshServer();
    FaultProxy proxy(quint16(server.port));
    auto a = std::make_unique<Station>(through(server, proxy), QStringLiteral("K5NC 1a"));
    QVERIFY2(a->opens(QStringLiteral("Storm watch"), {netEvent("a-open")}), qPrintable(a->failure()));
    proxy.freeze();
    a->link.send(netEvent("a-unsent"));
    // The look under way is now inside a call the server will never answer.
    QTest::qWait(500);
    // The frozen send is still waiting, so the link is mid-call when it is ended.
    QVERIFY(!a->link.waitUntilSent(100));
    // The call is cut, so the thread ends rather than being left behind.
    const QString problem = endProblem(a, SharedNetLink::EndLimitMs + 500);
    // The station has EndLimitMs plus half a second to end; an empty problem means it did.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A station cut off in the middle of writing, holding the net's lock with its connection
// open: its session's own limit (idle_in_transaction_session_timeout) ends it on the server,
// so the others wait no longer than that, and its half-written event is never seen.
void SharedNetLinkTest::aStationFrozenHoldingTheNetsLockHoldsTheOthersOnlyUntilTheLimit()
{
    // A and B connect directly; only the third station's connection goes through the proxy.
    const HistoryLocation server = freshServer();
    FaultProxy proxy(quint16(server.port));
    Station a(server, QStringLiteral("K5NC 1a"));
    Station b(server, QStringLiteral("W5XYZ 2b"));
    QVERIFY2(a.opens(QStringLiteral("Locked net"), {netEvent("open")}), qPrintable(a.failure()));
    QVERIFY2(b.joins(a.net().id), qPrintable(b.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(b.ids(), QStringList{"open"}, wait);

    // A third station's connection, with the session settings every station has, through the proxy.
    {
        // A named connection, so the default connection is not replaced; it is removed after the
        // block, once the database and query objects in it are gone.
        QSqlDatabase frozen = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("frozen-station"));
        // configureServerConnection gives this connection the same session settings the stations
        // use, including the idle limit the test depends on.
        through(server, proxy).configureServerConnection(frozen);
        QVERIFY2(frozen.open(), qPrintable(frozen.lastError().text()));
        QSqlQuery query(frozen);
        // Takes the net's advisory lock and inserts frozen-1 without committing, as a station does
        // mid-write.
        QVERIFY2(query.exec(QStringLiteral("BEGIN")) && query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(a.net().id))
                     && query.exec(QStringLiteral("INSERT INTO kestrelo_shared_events (net_id, event_id, station, kind, body)"
                                                  " VALUES (%1, 'frozen-1', 'K5FRZ 3c', 'net', '\\x01'::bytea)")
                                       .arg(a.net().id)),
                 qPrintable(query.lastError().text()));
        // Freezing after the insert leaves the server holding an idle transaction with the lock.
        proxy.freeze();
        QElapsedTimer held;
        held.start();
        // B's insert now waits on the lock held by the frozen session.
        b.link.send(netEvent("after-freeze"));
        // 30 s is a margin over the 20 s bound checked next.
        QTRY_VERIFY_WITH_TIMEOUT(a.ids().contains("after-freeze"), 30000);
        // idle_in_transaction_session_timeout, and a second or two of the links' own looks.
        QVERIFY2(held.elapsed() < 20000, qPrintable(QString::number(held.elapsed())));
        // frozen-1 never appears, since its transaction was ended on the server without
        // committing.
        QCOMPARE(a.ids(), (QStringList{"open", "after-freeze"}));
        QTRY_COMPARE_WITH_TIMEOUT(b.ids(), (QStringList{"open", "after-freeze"}), wait);
        // The proxy passes again before the connection is closed at the end of the block.
        proxy.pass();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("frozen-station"));
}
