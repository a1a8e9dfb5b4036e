/*
 * Tests for SharedNetSession and MemberSync that run without a network: each in-memory Station
 * keeps a session and the net its window shows, and a plain QList<SharedEvent> stands for the
 * server's ordered log. A station applies its own entry to its shown net at once and hands the
 * session's shared event to a list. takeFrom later passes only the log's new events to
 * session.receive, then either takes the rebuilt net or applies the returned events on top. A net
 * must be opened, normally through openBoth, before crossing entries are merged into the log in a
 * chosen order and taken by each station. The member tests encode and decode changes and apply
 * them to a Roster loaded from a TestHome file.
 */
#include "SharedNetSessionTest.h"

#include "TestHome.h"
#include "journal/JournalNet.h"
#include "roster/Roster.h"
#include "sharing/MemberSync.h"
#include "sharing/SharedNetOpening.h"
#include "sharing/SharedNetSession.h"

#include <QHash>
#include <algorithm>
#include <QTest>

namespace {

// Fixed UTC base time for every event, so results never depend on the clock; each station's own
// entries are offset from it by whole seconds.
const QDateTime At = QDateTime(QDate(2026, 12, 14), QTime(19, 30), Qt::UTC);

// One station: its member records by call, its session, and the net its journal and
// window hold (the station's own entries at once, the server's updates as they come).
class Station
{
public:
    // members_ is declared before session, so it is already built when the lookup lambda is
    // stored; the lambda reads members_ through this on each call, and QHash::value gives 0 for a
    // call that has no record.
    explicit Station(const QString &name, QHash<QString, int> members = {})
        : members_(std::move(members)), session(name, [this](const QString &call) { return members_.value(call); })
    {
        // Every station starts from a started net, so an opening or a check-in always applies to a
        // running net.
        JournalEvent start;
        start.type = JournalEvent::Start;
        start.time = At;
        shown.apply(start);
    }

    // Applies an entry as the journal would, and hands its shared event to `server`.
    void enter(JournalEvent event, QList<SharedEvent> &server)
    {
        // Each entry of this station is one second later than the one before it: the first is
        // At+1s, the second At+2s, so the times stay ordered.
        event.time = At.addSecs(++seconds_);
        // The station's own net changes before anything is sent, just as the journal shows an
        // entry at once; an empty result from apply means the entry was taken.
        QVERIFY2(shown.apply(event).isEmpty(), "the station's own entry must apply");
        // local can decline to give a shared event, for example for an entry no server could take;
        // the entry then stays only in shown.
        if (const std::optional<SharedEvent> shared = session.local(event))
            server.append(*shared);
    }
    // The name is the lower-cased call, and the number is the member record, or 0 for a call this
    // station has no record for.
    void checkIn(const QString &call, QList<SharedEvent> &server)
    {
        JournalEvent event;
        event.type = JournalEvent::Checkin;
        event.call = call;
        event.name = call.toLower();
        event.number = members_.value(call);
        enter(event, server);
    }
    void takeFrom(const QList<SharedEvent> &server)
    {
        // taken_ marks how much of the log this station has already received, so each event is
        // handed over once: with 5 events in the log and taken_ at 3, only events 3 and 4 are
        // passed, and taken_ becomes 5. An event appended again still counts as new here, which
        // lets the session's own handling of a repeat be checked.
        QList<SharedEvent> fresh = server.mid(taken_);
        taken_ = server.size();
        last = session.receive(fresh);
        // Problems add up over every receive, so a test can check that something reported earlier
        // is not reported again.
        problems += last.problems;
        if (last.changed) {
            // On replace the session has rebuilt the whole net and shown takes it as it is;
            // otherwise only the returned events are applied on top of what is shown.
            if (last.replace)
                shown = last.net;
            else
                for (const JournalEvent &e : last.events)
                    QVERIFY(shown.apply(e).isEmpty());
        }
        // Both paths must end with the same stations as the session's own net; this check runs
        // after every receive, even when nothing changed.
        QCOMPARE(shown.stations, last.net.stations);
    }
    QStringList calls() const
    {
        QStringList calls;
        for (const JournalStation &s : shown.stations)
            calls.append(s.call);
        return calls;
    }

    QHash<QString, int> members_;
    SharedNetSession session;
    JournalNet shown;
    SharedNetSession::Update last;
    QStringList problems;

private:
    // Number of log events already handed to the session.
    qsizetype taken_ = 0;
    // Seconds past At given to this station's last entry.
    int seconds_ = 0;
};

// Builds a bare event; fields it does not set keep their defaults, and the time is left for the
// caller or enter to set.
JournalEvent eventOf(JournalEvent::Type type, int number = 0, const QString &text = {}, const QString &call = {})
{
    JournalEvent event;
    event.type = type;
    event.number = number;
    event.text = text;
    event.call = call;
    return event;
}

// Both stations share one opening net with these members checked in.
void openBoth(Station &a, Station &b, const QStringList &calls, QList<SharedEvent> &server)
{
    // The opening net is A's started net with each call checked in at At, in the order given.
    JournalNet net = a.shown;
    for (const QString &call : calls) {
        JournalEvent checkin = eventOf(JournalEvent::Checkin, a.members_.value(call), {}, call);
        checkin.time = At;
        QVERIFY(net.apply(checkin).isEmpty());
    }
    SharedNetSession::Update update;
    // open returns the events that make up the opening, which go into the log, and fills update
    // with the net A should now show.
    server += a.session.open(net, At, &update);
    a.shown = update.net;
    // A also takes its own opening events, so its taken_ moves past them and they are never handed
    // over again.
    a.takeFrom(server);
    b.takeFrom(server);
    // B, given only the log, must list the same calls in the same order.
    QCOMPARE(b.calls(), calls);
}

} // namespace

void SharedNetSessionTest::crossingEntriesEndInTheServersOrderAtBoth_data()
{
    // cross picks a branch in the test body; the other columns are the results expected at both
    // stations after the merge.
    QTest::addColumn<QString>("cross");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("rechecks");
    QTest::addColumn<int>("powerE");
    QTest::addColumn<int>("listings");
    // flags is compared on the second station line of both nets.
    QTest::addColumn<QString>("flags");   // of line 2 at the end; empty: not looked at

    // Each station enters at the same moment; the server puts A's first.
    QTest::newRow("two calls") << "two calls" << QStringList{"W1AAA", "K1BBB", "K2CCC"} << 0 << 0 << 0 << "";
    // Both check in K1BBB; A's comes first at the server, so B's is kept as a recheck: the calls
    // stay W1AAA, K1BBB and one recheck is expected.
    QTest::newRow("one call twice: the later is the DUPLICATE")
        << "one call" << QStringList{"W1AAA", "K1BBB"} << 1 << 0 << 0 << "";
    QTest::newRow("a removal and flags name their line by call")
        << "removal" << QStringList{"W1AAA", "K1BBB"} << 0 << 0 << 0 << "M";
    QTest::newRow("two POWER presses count twice") << "power" << QStringList{"W1AAA"} << 0 << 2 << 0 << "";
    QTest::newRow("two new listings take two numbers") << "traffic" << QStringList{"W1AAA"} << 0 << 0 << 2 << "";
    // M from A and T from B are set on the same line; both must be kept.
    QTest::newRow("two flags on one line both count")
        << "two flags" << QStringList{"W1AAA", "K1BBB"} << 0 << 0 << 0 << "MT";
    // T is already on the line at both. A sets MT while B clears it; the expected M means A's
    // added M and B's removed T both count, so neither station's whole value wins.
    QTest::newRow("a flag set while another is cleared")
        << "set and clear" << QStringList{"W1AAA", "K1BBB"} << 0 << 0 << 0 << "M";
    // The relay code R arrives with its relay call; the check after the merge expects both RT and
    // the relay call at B.
    QTest::newRow("a relay set while a flag is set")
        << "relay and flag" << QStringList{"W1AAA", "K1BBB"} << 0 << 0 << 0 << "RT";
}

void SharedNetSessionTest::crossingEntriesEndInTheServersOrderAtBoth()
{
    QFETCH(QString, cross);
    QFETCH(QStringList, calls);
    QFETCH(int, rechecks);
    QFETCH(int, powerE);
    QFETCH(int, listings);
    QFETCH(QString, flags);

    // Both stations hold the same records, so record numbers never differ between them in these
    // rows.
    const QHash<QString, int> members{{"W1AAA", 1}, {"K1BBB", 2}, {"K2CCC", 3}, {"N3DDD", 4}};
    Station a(QStringLiteral("A"), members);
    Station b(QStringLiteral("B"), members);
    QList<SharedEvent> server;
    // Each station's entries are collected apart so the log can be built in a fixed order
    // afterwards, as if they crossed on the way.
    QList<SharedEvent> fromA;
    QList<SharedEvent> fromB;
    if (cross == QLatin1String("two calls")) {
        openBoth(a, b, {"W1AAA"}, server);
        a.checkIn(QStringLiteral("K1BBB"), fromA);
        b.checkIn(QStringLiteral("K2CCC"), fromB);
    } else if (cross == QLatin1String("one call")) {
        openBoth(a, b, {"W1AAA"}, server);
        a.checkIn(QStringLiteral("K1BBB"), fromA);
        b.checkIn(QStringLiteral("K1BBB"), fromB);
    } else if (cross == QLatin1String("removal")) {
        openBoth(a, b, {"W1AAA", "K2CCC", "K1BBB"}, server);
        // A takes K2CCC (line 2) out; B, not yet knowing, flags K1BBB on its line 3.
        a.enter(eventOf(JournalEvent::Removal, 2), fromA);
        b.enter(eventOf(JournalEvent::FlagsSet, 3, QStringLiteral("M")), fromB);
    } else if (cross == QLatin1String("power")) {
        openBoth(a, b, {"W1AAA"}, server);
        a.enter(eventOf(JournalEvent::PowerTally, 1, QStringLiteral("E")), fromA);
        b.enter(eventOf(JournalEvent::PowerTally, 1, QStringLiteral("E")), fromB);
    } else if (cross == QLatin1String("traffic")) {
        openBoth(a, b, {"W1AAA"}, server);
        JournalEvent listing = eventOf(JournalEvent::TrafficListed, 1, QStringLiteral("ROUTINE"), QStringLiteral("W1AAA"));
        listing.figure = 2;
        a.enter(listing, fromA);
        listing.figure = 3;
        b.enter(listing, fromB);
    } else if (cross == QLatin1String("two flags")) {
        openBoth(a, b, {"W1AAA", "K1BBB"}, server);
        a.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("M")), fromA);
        b.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("T")), fromB);
    } else if (cross == QLatin1String("set and clear")) {
        openBoth(a, b, {"W1AAA", "K1BBB"}, server);
        // This entry goes straight to the log and both stations take it, so both know T before the
        // crossing entries are made.
        a.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("T")), server);
        a.takeFrom(server);
        b.takeFrom(server);
        QCOMPARE(b.shown.stations.at(1).flags.codes(), QStringLiteral("T"));
        a.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("MT")), fromA);
        b.enter(eventOf(JournalEvent::FlagsSet, 2, QString()), fromB);
    } else if (cross == QLatin1String("relay and flag")) {
        openBoth(a, b, {"W1AAA", "K1BBB"}, server);
        a.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("R"), QStringLiteral("W9REL")), fromA);
        b.enter(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("T")), fromB);
    }
    // The server puts A's entries first, then B's.
    server += fromA;
    server += fromB;
    a.takeFrom(server);
    b.takeFrom(server);

    // Both stations must end with the same calls and counts, report nothing, and have no event of
    // their own left waiting for the server.
    for (Station *station : {&a, &b}) {
        QCOMPARE(station->calls(), calls);
        QCOMPARE(station->shown.rechecks.size(), rechecks);
        QCOMPARE(station->shown.powerE, powerE);
        QCOMPARE(station->shown.traffic.size(), listings);
        QVERIFY2(station->problems.isEmpty(), qPrintable(station->problems.join(u'\n')));
        QCOMPARE(station->session.unconfirmedCount(), 0);
    }
    QCOMPARE(a.shown.stations, b.shown.stations);
    QCOMPARE(a.shown.traffic, b.shown.traffic);
    if (!flags.isEmpty()) {
        QCOMPARE(a.shown.stations.at(1).flags.codes(), flags);
        QCOMPARE(b.shown.stations.at(1).flags.codes(), flags);
    }
    if (cross == QLatin1String("relay and flag"))
        QCOMPARE(b.shown.stations.at(1).flags.relayCall(), QStringLiteral("W9REL"));
    // B's own entry came second at the server: B's net was built again in that order.
    QVERIFY(b.last.changed);
}

// A's own check-in comes back to it from the log and changes nothing, since A already shows it.
void SharedNetSessionTest::ownEchoChangesNothing()
{
    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}});
    Station b(QStringLiteral("B"), {{"W1AAA", 1}, {"K1BBB", 2}});
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA"}, server);
    a.checkIn(QStringLiteral("K1BBB"), server);
    a.takeFrom(server);
    QVERIFY(!a.last.changed);
    b.takeFrom(server);
    // B has not seen the check-in, so it changes B's net, by adding it rather than building the
    // net again.
    QVERIFY(b.last.changed);
    QVERIFY2(!b.last.replace, "another station's entry after what B shows is added, not built again");
    // A resent event (the same id, given again after a lost connection) is taken once.
    server.append(server.last());
    // The repeated event has an id B has already taken, so B's net is left as it is.
    b.takeFrom(server);
    QVERIFY(!b.last.changed);
    QCOMPARE(b.calls(), (QStringList{"W1AAA", "K1BBB"}));
}

void SharedNetSessionTest::entryWhileJoiningIsKept()
{
    // B has joined, and enters a call before the server's net has come in: its own net
    // is replaced by the shared one with B's entry after it.
    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}});
    Station b(QStringLiteral("B"), {{"W1AAA", 1}, {"K1BBB", 2}});
    QList<SharedEvent> server;
    SharedNetSession::Update update;
    // A opens and at once checks in W1AAA, all before B has taken anything from the log.
    server += a.session.open(a.shown, At, &update);
    a.shown = update.net;
    a.checkIn(QStringLiteral("W1AAA"), server);
    // B's check-in is made before B's session has received the opening, and lands in the log after
    // A's events.
    b.checkIn(QStringLiteral("K1BBB"), server);
    // B receives the opening, A's check-in and its own entry together and must end with W1AAA then
    // K1BBB, with its own entry confirmed.
    b.takeFrom(server);
    a.takeFrom(server);
    QCOMPARE(b.calls(), (QStringList{"W1AAA", "K1BBB"}));
    QCOMPARE(a.calls(), b.calls());
    QCOMPARE(b.session.unconfirmedCount(), 0);
}

void SharedNetSessionTest::hostileEventsAreLeftOutAndToldOnce()
{
    Station a(QStringLiteral("A"), {{"W1AAA", 1}});
    Station b(QStringLiteral("B"), {{"W1AAA", 1}});
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA"}, server);
    // Adds an event sent by a station named EVIL with the given id, the net's kind, an optional
    // subject and the encoded event as its body.
    const auto hostile = [&](const QString &id, JournalEvent event, const QString &subject = {}) {
        event.time = At;
        server.append(SharedEvent{0, id, QStringLiteral("EVIL"), SharedEvent::netKind(), subject, event.encode()});
    };
    // x1's body is not an encoded event at all.
    server.append(SharedEvent{0, QStringLiteral("x1"), QStringLiteral("EVIL"), SharedEvent::netKind(), {},
                              QByteArray("\x02garbage", 8)});
    // The four events x1 to x4 are the ones expected to be reported: an unreadable body, a
    // check-in without a call, a state for a listing the net does not have, and a power tally with
    // an odd code.
    hostile(QStringLiteral("x2"), eventOf(JournalEvent::Checkin, 1, {}, QString()));
    hostile(QStringLiteral("x3"), eventOf(JournalEvent::TrafficState, 77, QStringLiteral("passed")));
    hostile(QStringLiteral("x4"), eventOf(JournalEvent::PowerTally, 3, QStringLiteral("X")), QStringLiteral("1"));
    // Left out without a word: a second start, and the removal of a line no station
    // lists (another station took it out first).
    hostile(QStringLiteral("x5"), eventOf(JournalEvent::Start));
    hostile(QStringLiteral("x6"), eventOf(JournalEvent::Removal, 1), QStringLiteral("N0NE"));
    b.takeFrom(server);
    QCOMPARE(b.calls(), QStringList{"W1AAA"});
    // Exactly four problems; the first names both the event's id and its sender.
    QCOMPARE(b.problems.size(), 4);
    QVERIFY(b.problems.at(0).contains(QLatin1String("x1")));
    QVERIFY(b.problems.at(0).contains(QLatin1String("EVIL")));

    // The next change builds the net again; what was told is not told again.
    a.checkIn(QStringLiteral("K9ZZZ"), server);
    // A's check-in after the bad events makes B build its net again; the bad events are left out
    // again but not reported a second time, so the count stays at 4.
    b.takeFrom(server);
    QCOMPARE(b.calls(), (QStringList{"W1AAA", "K9ZZZ"}));
    QCOMPARE(b.problems.size(), 4);
    // A member only A knows is a station without a member record at B.
    QVERIFY(!b.shown.stations.last().isMember());
}

void SharedNetSessionTest::entriesAreCheckedAsTypedOnes_data()
{
    // The event type is kept as an int, the form this table column holds; fit says whether B
    // should show the call.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("qth");
    QTest::addColumn<bool>("fit");

    const auto checkin = int(JournalEvent::Checkin);
    const auto unknown = int(JournalEvent::Unknown);
    QTest::newRow("member") << checkin << "K5ABC" << "JOHN" << "DALLAS" << true;
    QTest::newRow("portable designator") << checkin << "K5A/B" << "JOHN" << "DALLAS" << true;
    QTest::newRow("accented name") << checkin << "K5ABC" << QStringLiteral("JOS\u00C9") << "SAN ANTONIO" << true;
    QTest::newRow("unknown") << unknown << "W5NEW" << "" << "" << true;
    // Rows from here on must all be refused: a path, a line break, a NUL, a spreadsheet formula, a
    // right-to-left override and lower case in the call, then a malformed call, an escape
    // sequence, names that are too long or use letters the member file cannot store, and a QTH
    // that is too long.
    QTest::newRow("path") << unknown << "../../x" << "" << "" << false;
    QTest::newRow("second line") << unknown << "K5AB\r\nW5X" << "" << "" << false;
    QTest::newRow("NUL") << unknown << QString("K5A") + QChar(0) + "B" << "" << "" << false;
    QTest::newRow("formula") << unknown << "=HYPERLINK(\"http://x\")" << "" << "" << false;
    QTest::newRow("right-to-left override") << unknown << QStringLiteral("\u202EK5ABC") << "" << "" << false;
    QTest::newRow("lower case") << unknown << "k5abc" << "" << "" << false;
    QTest::newRow("invalid call") << checkin << "W1AW/4" << "JOHN" << "" << false;
    QTest::newRow("escape in name") << checkin << "K5ABC" << "JO\x1b[2JHN" << "" << false;
    QTest::newRow("long name") << checkin << "K5ABC" << QString(60000, u'A') << "" << false;
    // Sixteen letters is already past the name's room in a member record.
    QTest::newRow("name past the record") << checkin << "K5ABC" << QString(16, u'A') << "" << false;
    QTest::newRow("name the member file cannot hold") << checkin << "K5ABC" << QStringLiteral("\u03A9MEGA") << "" << false;
    QTest::newRow("QTH past the record") << checkin << "K5ABC" << "JOHN" << QString(26, u'B') << false;
}

// Another station's entry is checked as the CALL box and the member file check what is
// typed here: one that is not fit is left out and told once, with its text escaped.
void SharedNetSessionTest::entriesAreCheckedAsTypedOnes()
{
    QFETCH(int, type);
    QFETCH(QString, call);
    QFETCH(QString, name);
    QFETCH(QString, qth);
    QFETCH(bool, fit);

    Station a(QStringLiteral("A"), {{"W1AAA", 1}});
    Station b(QStringLiteral("B"), {{"W1AAA", 1}});
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA"}, server);
    // Number 0 with the call from the row; the event is dated one minute after the opening.
    JournalEvent event = eventOf(JournalEvent::Type(type), 0, {}, call);
    event.name = name;
    event.qth = qth;
    event.time = At.addSecs(60);
    // The event reaches B as if another station had sent it; only B takes it, so A's net plays no
    // part.
    server.append(SharedEvent{0, QStringLiteral("x1"), QStringLiteral("EVIL"), SharedEvent::netKind(), {}, event.encode()});
    b.takeFrom(server);
    // A check-in that fits lands in the station list, an unknown call that fits in the unknown
    // calls; either counts as shown.
    const bool shown = b.calls().contains(call) || b.shown.unknownCalls.contains(call);
    QCOMPARE(shown, fit);
    QCOMPARE(b.problems.size(), fit ? 0 : 1);
    if (!fit) {
        const QString told = b.problems.first();
        // The report names the event's id and stays under 400 characters, even for the
        // 60000-letter name.
        QVERIFY2(told.contains(QLatin1String("x1")) && told.size() < 400, qPrintable(told));
        // Every character of the report is at least a space and none is the right-to-left
        // override, so the refused text reached the report escaped.
        for (const QChar c : told)
            QVERIFY2(c.unicode() >= 0x20 && c != QChar(0x202E), qPrintable(told));
    }
}

void SharedNetSessionTest::openingBuildsTheRunningNetAgain()
{
    JournalNet net;
    // Events given without a time get At plus 10 seconds for each station already listed: K1BBB,
    // checked in with one station listed, gets At+10s.
    const auto apply = [&](JournalEvent event) {
        event.time = event.time.isValid() ? event.time : At.addSecs(net.stations.size() * 10);
        QVERIFY2(net.apply(event).isEmpty(), qPrintable(QString::number(event.type)));
    };
    apply(eventOf(JournalEvent::Start));
    apply(eventOf(JournalEvent::NetControl, 0, QStringLiteral("NET CONTROL"), QStringLiteral("ANN   W1AAA")));
    JournalEvent checkin = eventOf(JournalEvent::Checkin, 1, {}, QStringLiteral("W1AAA"));
    apply(checkin);
    checkin.number = 2;
    checkin.call = QStringLiteral("K1BBB");
    apply(checkin);
    apply(eventOf(JournalEvent::FlagsSet, 2, QStringLiteral("MR"), QStringLiteral("W1AAA")));
    // Last call comes before K2CCC checks in, so only K2CCC is expected to be late.
    apply(eventOf(JournalEvent::LastCall));
    checkin.number = 3;
    checkin.call = QStringLiteral("K2CCC");
    apply(checkin);
    apply(eventOf(JournalEvent::Unknown, 0, {}, QStringLiteral("N0XYZ")));
    apply(eventOf(JournalEvent::PowerTally, 4, QStringLiteral("C")));
    apply(eventOf(JournalEvent::Duplicate, 0, {}, QStringLiteral("K1BBB")));
    // Two listings with figures 1 and 2; the first is then removed and the second passed, so one
    // listing is expected to remain, with count 2 and a pass time.
    for (int n = 1; n <= 2; ++n) {
        JournalEvent listing = eventOf(JournalEvent::TrafficListed, n, QStringLiteral("PRIORITY"), QStringLiteral("K1BBB"));
        listing.figure = n;
        apply(listing);
    }
    apply(eventOf(JournalEvent::TrafficState, 1, QStringLiteral("removed")));
    apply(eventOf(JournalEvent::TrafficState, 2, QStringLiteral("passed")));

    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}, {"K2CCC", 3}});
    // The joiner holds other record numbers for the same calls; its rebuilt stations must take its
    // own, so K1BBB gets 8, not A's 2.
    Station joiner(QStringLiteral("B"), {{"W1AAA", 7}, {"K1BBB", 8}, {"K2CCC", 9}});
    SharedNetSession::Update update;
    // A never takes these events; the joiner is given the opening straight from what open returns.
    const QList<SharedEvent> server = a.session.open(net, At, &update);
    joiner.takeFrom(server);
    const JournalNet &built = joiner.shown;
    QCOMPARE(joiner.calls(), (QStringList{"W1AAA", "K1BBB", "K2CCC"}));
    QCOMPARE(built.stations.at(1).flags, net.stations.at(1).flags);
    QCOMPARE(built.stations.at(1).record, 8);   // the joiner's own member record
    QVERIFY(!built.stations.at(1).late);
    QVERIFY(built.stations.at(2).late);
    QCOMPARE(built.unknownCalls, net.unknownCalls);
    // The PowerTally of 4 with code C must come across as powerC 4.
    QCOMPARE(built.powerC, 4);
    QCOMPARE(built.rechecks, net.rechecks);
    QCOMPARE(built.netControlCaption, net.netControlCaption);
    QCOMPARE(built.traffic.size(), 1);
    QCOMPARE(built.traffic.first().count, 2);
    QVERIFY(built.traffic.first().passedAt.isValid());
    QCOMPARE(built.startedAt, net.startedAt);
    QVERIFY(joiner.problems.isEmpty());
}

namespace {

MemberRecord member(const QString &call, const QString &name = {}, const QString &qth = {})
{
    return {call, name, qth};
}

// Walks slots from 1 up to endIndex, skipping blank slots, so the list follows the roster's order;
// slot 0 is not read.
QList<MemberRecord> membersOf(const Roster &roster)
{
    QList<MemberRecord> members;
    for (int n = 1; n < roster.endIndex(); ++n) {
        if (!roster.slot(n).isBlank())
            members.append({roster.slot(n).call, roster.slot(n).name, roster.slot(n).qth});
    }
    return members;
}

} // namespace

void SharedNetSessionTest::memberChangesFollowTheServersOrder_data()
{
    // An empty MemberRecord on one side means no member: an empty before is an add, an empty after
    // a delete.
    QTest::addColumn<MemberRecord>("before");
    QTest::addColumn<MemberRecord>("after");
    QTest::addColumn<QList<MemberRecord>>("members");
    QTest::addColumn<bool>("conflict");

    const MemberRecord ann = member("W1AAA", "ANN", "BOSTON");
    const MemberRecord bob = member("K1BBB", "BOB", "SALEM");
    QTest::newRow("add") << MemberRecord{} << member("N2NEW", "NED", "TROY")
                         << QList<MemberRecord>{ann, bob, member("N2NEW", "NED", "TROY")} << false;
    QTest::newRow("edit") << ann << member("W1AAA", "ANNE", "BOSTON")
                          << QList<MemberRecord>{member("W1AAA", "ANNE", "BOSTON"), bob} << false;
    // A change of call replaces the record where it stands, so the list keeps its order with K1BOB
    // second.
    QTest::newRow("new call") << bob << member("K1BOB", "BOB", "SALEM")
                              << QList<MemberRecord>{ann, member("K1BOB", "BOB", "SALEM")} << false;
    QTest::newRow("delete") << ann << MemberRecord{} << QList<MemberRecord>{bob} << false;
    // The change's before does not match this roster but its after already does, so no conflict is
    // reported.
    QTest::newRow("already so here") << member("W1AAA", "A", "X") << ann << QList<MemberRecord>{ann, bob} << false;
    // The roster holds BOB SALEM while the change expected BOB LYNN; the change is applied anyway
    // and the conflict reported.
    QTest::newRow("edited here too: the conflict is told")
        << member("K1BBB", "BOB", "LYNN") << member("K1BBB", "ROBERT", "LYNN")
        << QList<MemberRecord>{ann, member("K1BBB", "ROBERT", "LYNN")} << true;
    // An add for a call this roster already holds under another name replaces the record and is
    // reported as a conflict.
    QTest::newRow("added at both with other names") << MemberRecord{} << member("W1AAA", "ANNIE", "BOSTON")
                                                     << QList<MemberRecord>{member("W1AAA", "ANNIE", "BOSTON"), bob} << true;
}

void SharedNetSessionTest::memberChangesFollowTheServersOrder()
{
    QFETCH(MemberRecord, before);
    QFETCH(MemberRecord, after);
    QFETCH(QList<MemberRecord>, members);
    QFETCH(bool, conflict);

    TestHome home;
    home.writeMembers({{"W1AAA", "ANN", "BOSTON"}, {"K1BBB", "BOB", "SALEM"}, {"**EOF*"}});
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    // The change travels as bytes, as the server holds it.
    QString problem;
    // The change is encoded and decoded again, so it is applied exactly as the bytes the server
    // holds would give it.
    const std::optional<MemberSyncChange> change = MemberSyncChange::decode(MemberSyncChange{before, after}.encode(), &problem);
    QVERIFY2(change, qPrintable(problem));
    // The conflict text must name the station passed here.
    const MemberSync::Result result = MemberSync::apply(roster, *change, QStringLiteral("K5LOG"));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(membersOf(roster), members);
    QCOMPARE(!result.conflict.isEmpty(), conflict);
    if (conflict)
        QVERIFY(result.conflict.contains(QLatin1String("K5LOG")));
    // The file holds what the roster shows.
    Roster reread(home.folders().memberFilePath());
    QVERIFY(reread.load());
    QCOMPARE(membersOf(reread), members);
}

void SharedNetSessionTest::hostileMemberChangesAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("{\"before\":");
    QTest::newRow("not an object") << QByteArray("[1,2]");
    QTest::newRow("no member at all") << QByteArray(R"({"before":{"call":"","name":"","qth":""},"after":{"call":"","name":"","qth":""}})");
    QTest::newRow("a number for a call") << QByteArray(R"({"before":{"call":5,"name":"","qth":""},"after":{"call":"W1A","name":"","qth":""}})");
    QTest::newRow("no call sign") << QByteArray(R"({"before":{"call":"","name":"","qth":""},"after":{"call":"HELLO","name":"","qth":""}})");
    QTest::newRow("a call past its field") << QByteArray(R"({"before":{"call":"","name":"","qth":""},"after":{"call":"W1ABCDE","name":"","qth":""}})");
    QTest::newRow("a name past its field") << QByteArray(R"({"before":{"call":"","name":"","qth":""},"after":{"call":"W1ABC","name":"ABCDEFGHIJKLMNOP","qth":""}})");
    QTest::newRow("a line break in a QTH") << QByteArray("{\"before\":{\"call\":\"\",\"name\":\"\",\"qth\":\"\"},\"after\":{\"call\":\"W1ABC\",\"name\":\"A\",\"qth\":\"X\\nY\"}}");
    // The before side has a name but no call, which must be refused even though the after side is
    // a proper member.
    QTest::newRow("a blank with a name") << QByteArray(R"({"before":{"call":"","name":"EVE","qth":""},"after":{"call":"W1ABC","name":"","qth":""}})");
}

void SharedNetSessionTest::hostileMemberChangesAreRefused()
{
    QFETCH(QByteArray, body);
    QString problem;
    // Every body must fail to decode, and the failure must come with a reason.
    QVERIFY(!MemberSyncChange::decode(body, &problem));
    QVERIFY(!problem.isEmpty());
}

void SharedNetSessionTest::bothEditsOfOneMemberEndAlikeWithTheConflictTold()
{
    // A and B edit one member at once; the server has A's first. Each station brings in
    // both changes in the server's order, its own included, and both end with B's.
    TestHome homeA;
    homeA.writeMembers({{"W1AAA", "ANN", "BOSTON"}, {"**EOF*"}});
    Roster a(homeA.folders().memberFilePath());
    QVERIFY(a.load());
    TestHome homeB;
    homeB.writeMembers({{"W1AAA", "ANN", "BOSTON"}, {"**EOF*"}});
    Roster b(homeB.folders().memberFilePath());
    QVERIFY(b.load());

    const MemberRecord original = member("W1AAA", "ANN", "BOSTON");
    const MemberSyncChange fromA{original, member("W1AAA", "ANNA", "BOSTON")};
    const MemberSyncChange fromB{original, member("W1AAA", "ANN", "QUINCY")};
    // Each roster already holds its own edit before the shared changes arrive.
    QVERIFY(a.updateMember("W1AAA", "ANNA", "BOSTON").ok());
    QVERIFY(b.updateMember("W1AAA", "ANN", "QUINCY").ok());

    QStringList conflicts;
    for (Roster *roster : {&a, &b}) {
        // At A: A's change already matches, then B's finds ANNA where it expected ANN, reports the
        // conflict and writes QUINCY. At B: A's change finds QUINCY and writes ANNA, then B's
        // finds ANNA and writes QUINCY back, so both rosters end alike.
        for (const MemberSyncChange &change : {fromA, fromB}) {
            const MemberSync::Result result = MemberSync::apply(*roster, change, QStringLiteral("X"));
            QVERIFY(result.error.isEmpty());
            if (!result.conflict.isEmpty())
                conflicts.append(result.conflict);
        }
    }
    // The whole record of the later change wins: ANN QUINCY, not a mix of both edits.
    QCOMPARE(membersOf(a), QList<MemberRecord>{member("W1AAA", "ANN", "QUINCY")});
    QCOMPARE(membersOf(b), membersOf(a));
    // Each station was told what it lost: A its ANNA, B its QUINCY (for a moment).
    QVERIFY(conflicts.size() >= 2);
    QVERIFY(conflicts.join(u' ').contains(QLatin1String("ANNA")));
}

namespace {

QList<int> sorted(QList<int> lines)
{
    // pendingLines gives no order the tests rely on, so lines are sorted before they are compared.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// A station's entries carry their mark from the moment they are made until the server's
// events hold them: check-ins, flags and lines that moved when a line above went.
void SharedNetSessionTest::ownEntriesArePendingUntilTheServerHasThem()
{
    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}, {"N1CCC", 3}, {"KD1DDD", 4}, {"W1EEE", 5}});
    Station b(QStringLiteral("B"), a.members_);
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA", "K1BBB"}, server);
    // Right after the opening nothing is pending, and every opening event is confirmed, as A made
    // them all.
    QVERIFY(a.session.pendingLines().isEmpty());
    QCOMPARE(a.session.takeConfirmed().size(), server.size());   // the opening's events

    // A's entries go to this list and not the log, so the server does not have them yet.
    QList<SharedEvent> unsent;   // A's link is cut: its entries wait
    a.checkIn(QStringLiteral("N1CCC"), unsent);
    a.checkIn(QStringLiteral("KD1DDD"), unsent);
    QCOMPARE(sorted(a.session.pendingLines()), (QList<int>{3, 4}));
    a.enter(eventOf(JournalEvent::FlagsSet, 1, QStringLiteral("M")), unsent);
    QCOMPARE(sorted(a.session.pendingLines()), (QList<int>{1, 3, 4}));
    a.enter(eventOf(JournalEvent::Removal, 2), unsent);   // K1BBB out: the lines below move up
    QCOMPARE(sorted(a.session.pendingLines()), (QList<int>{1, 2, 3}));

    // Another station's entry comes in first: A's own lines follow it and stay marked.
    b.checkIn(QStringLiteral("W1EEE"), server);
    a.takeFrom(server);
    QCOMPARE(a.calls(), (QStringList{"W1AAA", "W1EEE", "N1CCC", "KD1DDD"}));
    QCOMPARE(sorted(a.session.pendingLines()), (QList<int>{1, 3, 4}));
    QVERIFY(a.session.takeConfirmed().isEmpty());

    // The server has them: no mark is left, and each of A's ids is told confirmed once.
    server += unsent;
    // Once the log holds A's entries no mark is left; takeConfirmed gives their ids once and is
    // empty when called again.
    a.takeFrom(server);
    QVERIFY(a.session.pendingLines().isEmpty());
    QCOMPARE(a.session.takeConfirmed().size(), unsent.size());
    QVERIFY(a.session.takeConfirmed().isEmpty());
    b.takeFrom(server);
    QCOMPARE(b.shown.stations, a.shown.stations);
}

// A station that crashed sends again, with their first ids, the entries the server had not
// confirmed; the server holds each once, and they count as the station's own.
void SharedNetSessionTest::entriesSentBeforeACrashCountOnce()
{
    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}, {"N1CCC", 3}});
    Station b(QStringLiteral("B"), a.members_);
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA"}, server);
    QList<SharedEvent> sent;
    a.checkIn(QStringLiteral("K1BBB"), sent);
    a.checkIn(QStringLiteral("N1CCC"), sent);
    // Only the first check-in is in the log; the second never left A.
    server.append(sent.first());   // the first reached the server, its answer never came back

    // A new session under the same station name, with A's shown net copied over the started net
    // the constructor made.
    Station restarted(QStringLiteral("A"), a.members_);
    restarted.shown = a.shown;
    // resume takes back both sent events as unconfirmed, the one the server already has included.
    restarted.session.resume(sent);
    QCOMPARE(restarted.session.unconfirmedCount(), 2);
    // What the server keeps of the resend: the event it already holds is not added again.
    for (const SharedEvent &event : sent) {
        if (std::none_of(server.begin(), server.end(), [&](const SharedEvent &s) { return s.eventId == event.eventId; }))
            server.append(event);
    }
    restarted.takeFrom(server);
    b.takeFrom(server);
    QCOMPARE(restarted.calls(), (QStringList{"W1AAA", "K1BBB", "N1CCC"}));
    QCOMPARE(b.shown.stations, restarted.shown.stations);
    QCOMPARE(restarted.session.unconfirmedCount(), 0);
    QVERIFY(restarted.session.pendingLines().isEmpty());
    // Both ids are confirmed in the order they were sent, and the resumed events count as the
    // restarted station's own, but not B's.
    QCOMPARE(restarted.session.takeConfirmed(), (QStringList{sent.at(0).eventId, sent.at(1).eventId}));
    QVERIFY(restarted.session.isOwn(sent.first()));
    QVERIFY(!b.session.isOwn(sent.first()));
}

void SharedNetSessionTest::anEntryNoServerCouldTakeStaysHere_data()
{
    QTest::addColumn<JournalEvent>("entry");
    QTest::addColumn<QString>("told");
    JournalEvent checkin = eventOf(JournalEvent::Checkin, 0, {}, QStringLiteral("K1\u0000X"));
    // The report must show the NUL as the six characters of an escape, not as the NUL itself.
    QTest::newRow("a NUL in a check-in's call") << checkin << "K1\\u0000X";
    JournalEvent unknown = eventOf(JournalEvent::Unknown, 0, {}, QStringLiteral("N0NE\u202E"));
    // Only the readable part of the call is looked for in the report; the override is escaped.
    QTest::newRow("a call every other station would leave out") << unknown << "N0NE";
}

// An entry the server would refuse every time, or every other station would leave out,
// is kept at this station and said why; it never waits to be applied over the shared net.
void SharedNetSessionTest::anEntryNoServerCouldTakeStaysHere()
{
    QFETCH(JournalEvent, entry);
    QFETCH(QString, told);
    Station a(QStringLiteral("A"), {{"W1AAA", 1}});
    Station b(QStringLiteral("B"), a.members_);
    QList<SharedEvent> server;
    openBoth(a, b, {"W1AAA"}, server);
    entry.time = At;
    QString refused;
    // local gives no shared event and fills refused with the reason; nothing is left waiting or
    // marked as pending.
    QVERIFY(!a.session.local(entry, &refused));
    QVERIFY2(refused.contains(told), qPrintable(refused));
    QCOMPARE(a.session.unconfirmedCount(), 0);
    QVERIFY(a.session.pendingLines().isEmpty());
}

// A joining station's own check-ins go in after the shared net's, in their order; a
// station the shared net already lists is a recheck.
void SharedNetSessionTest::ownEntriesBroughtInFollowTheSharedNet()
{
    Station a(QStringLiteral("A"), {{"W1AAA", 1}, {"K1BBB", 2}, {"N1CCC", 3}});
    Station b(QStringLiteral("B"), a.members_);
    QList<SharedEvent> server;
    SharedNetSession::Update update;
    // A opens with W1AAA checked in, and the opening goes into the log before B brings anything
    // in.
    JournalNet opening = a.shown;
    JournalEvent w1 = eventOf(JournalEvent::Checkin, 1, {}, QStringLiteral("W1AAA"));
    w1.time = At;
    QVERIFY(opening.apply(w1).isEmpty());
    server += a.session.open(opening, At, &update);
    a.shown = update.net;

    // B's own net, before it joins: two check-ins, one of them flagged, and an unknown call.
    JournalNet own = b.shown;
    for (const QString &call : {QStringLiteral("N1CCC"), QStringLiteral("W1AAA")}) {
        JournalEvent checkin = eventOf(JournalEvent::Checkin, b.members_.value(call), {}, call);
        checkin.time = At.addSecs(1);
        QVERIFY(own.apply(checkin).isEmpty());
    }
    JournalEvent mobile = eventOf(JournalEvent::FlagsSet, 1, QStringLiteral("M"));
    mobile.time = At.addSecs(2);
    QVERIFY(own.apply(mobile).isEmpty());
    JournalEvent unknown = eventOf(JournalEvent::Unknown, 0, {}, QStringLiteral("K9UNK"));
    unknown.time = At.addSecs(3);
    QVERIFY(own.apply(unknown).isEmpty());

    // broughtIn turns B's own net into entries dated At+4s, and bringIn sends them after the
    // shared opening already in the log.
    server += b.session.bringIn(SharedNetOpening::broughtIn(own, At.addSecs(4)));
    b.takeFrom(server);
    a.takeFrom(server);
    QCOMPARE(b.calls(), (QStringList{"W1AAA", "N1CCC"}));
    QCOMPARE(b.shown.stations.at(1).flags.codes(), QStringLiteral("M"));
    QCOMPARE(b.shown.rechecks.size(), 1);
    QCOMPARE(b.shown.unknownCalls, QStringList{"K9UNK"});
    QCOMPARE(a.shown.stations, b.shown.stations);
    QCOMPARE(a.shown.unknownCalls, b.shown.unknownCalls);
    QVERIFY(b.session.pendingLines().isEmpty());
}
