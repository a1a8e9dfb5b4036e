/*
 * Runs a shared-net stress scenario. open() builds one SimulatedStation per configured station,
 * each reaching the server through its own proxy; the first station opens the net and the others
 * join it. run() then makes seeded random entries at random stations, mixing in link freezes, link
 * resets and server restarts. settle() lifts every fault and waits until each station is confirmed
 * and caught up to the server's last sequence. serverNet() rebuilds the net straight from the
 * event table, so differences() can compare it with each station's net. open() sets netId_, which
 * every later step uses.
 */
#include "SharedNetSimulation.h"

#include "PostgresConnection.h"
#include "sharing/SharedNetReducer.h"
#include "traffic/TrafficListing.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

constexpr int answerMs = 20000;   // for the server's answer to an opening or a join

// Gives 40 distinct calls for the inputs used (0 to 39); for example, 23 gives "N3XC".
QString unknownCall(int i)
{
    return QStringLiteral("N%1X%2").arg(i % 10).arg(QChar(u'A' + i / 10 % 26));
}

// Renders every per-line field that differences() compares, so a mismatch message shows both lines
// in full.
QString describe(const JournalStation &s)
{
    return QStringLiteral("%1 \"%2\" \"%3\" \"%4\" at %5 flags \"%6\"%7%8")
        .arg(s.call, s.name, s.qth, s.line, s.checkedInAt.toString(Qt::ISODateWithMs), s.flags.toText(),
             s.late ? QStringLiteral(" late") : QString(), s.isMember() ? QStringLiteral(" member") : QString());
}

QStringList callsOf(const JournalNet &net)
{
    QStringList calls;
    for (const JournalStation &s : net.stations)
        calls.append(s.call);
    return calls;
}

QString listingText(const TrafficListing &l)
{
    return QStringLiteral("%1 %2 %3 %4 x%5 \"%6\" listed %7 passed %8")
        .arg(l.number)
        .arg(l.station, PrecedenceText::word(l.precedence), l.destination)
        .arg(l.count)
        .arg(l.messageNumbers, l.listedAt.toString(Qt::ISODateWithMs), l.passedAt.toString(Qt::ISODateWithMs));
}

// Needs only operator== and records just the field's name; callers add detail where the name alone
// would not help.
template <typename T>
void compare(QStringList &out, const char *field, const T &a, const T &b)
{
    if (!(a == b))
        out.append(QString::fromLatin1(field));
}

} // namespace

SharedNetSimulation::SharedNetSimulation(PostgresServer &server, const QString &database, Size size)
    : server_(server), database_(database), size_(size), random_(size.seed)
{
}

SharedNetSimulation::~SharedNetSimulation()
{
    // Each link ends before its proxy; a frozen one within its own limit.
    for (auto &station : stations)
        station->proxy.pass();
    // Destroying each station resets its link before its proxy goes away.
    stations.clear();
}

// For example, 123 gives "K3MA" (123 % 10 = 3, 12 → 'M', 123 / 260 = 0 → 'A'). Inputs below 260
// all end in 'A'.
QString SharedNetSimulation::memberCall(int i)
{
    return QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260));
}

QString SharedNetSimulation::open()
{
    const HistoryLocation location = server_.location(database_);
    for (int s = 0; s < size_.stations; ++s) {
        // Each station's member file holds the same members under record numbers of its own.
        QHash<QString, int> records;
        for (int i = 0; i < size_.members; ++i)
            records.insert(memberCall(i), (i + s * 13) % size_.members + 1);
        // For example, station 3 is named "STN3/1".
        stations.push_back(std::make_unique<SimulatedStation>(location, QStringLiteral("STN%1/%2").arg(s).arg(s * 7 % 10), records));
        // A port of 0 means the proxy could not listen, so the simulation stops before any link is
        // made.
        if (stations.back()->proxy.port() == 0)
            return QStringLiteral("station %1's proxy could not listen").arg(s);
        // Indexed like stations; Forever marks a link that is not frozen.
        frozenUntil_.push_back(QDeadlineTimer(QDeadlineTimer::Forever));
    }
    stations.front()->start(QStringLiteral("K5NC JOHN"));
    // netId_ comes only from this answer; every join, query and count after it uses it.
    if (!stations.front()->open(QStringLiteral("Simulated net"), &netId_, answerMs))
        return QStringLiteral("the first station could not open the net");
    for (std::size_t s = 1; s < stations.size(); ++s) {
        // A station joins with a net of its own already begun; the shared one takes its place.
        stations.at(s)->start(QStringLiteral("W%1OWN").arg(s));
        if (!stations.at(s)->join(netId_, answerMs))
            return QStringLiteral("station %1 could not join").arg(s);
    }
    // An empty string means every station is in the net.
    return {};
}

// A duplicate carries only the call. A new check-in carries this station's own record number, so
// the same call gets different numbers at different stations.
JournalEvent SharedNetSimulation::checkin(const SimulatedStation &station, const QString &call) const
{
    JournalEvent event;
    // As the check-in box does: a call already listed is entered again as a DUPLICATE.
    for (const JournalStation &line : station.net.stations) {
        if (line.call == call) {
            event.type = JournalEvent::Duplicate;
            event.call = call;
            return event;
        }
    }
    event.type = JournalEvent::Checkin;
    event.call = call;
    event.number = station.recordOf(call);
    event.name = QStringLiteral("NAME ") + call;
    event.qth = QStringLiteral("SOMEWHERE");
    return event;
}

// The next thing the station's operator does, chosen against the net as the station shows it.
JournalEvent SharedNetSimulation::nextEntry(const SimulatedStation &station)
{
    // With lines present, rolls 0–9 recheck, 10–19 remove, 20–39 toggle a flag, 40–44 change a
    // power tally, 45–49 toggle an unknown call, 50–55 list traffic, 56–61 change traffic state,
    // and the rest check in a member. On an empty net, rolls 0–44 all become power tallies.
    const JournalNet &net = station.net;
    const int lines = int(net.stations.size());
    const int roll = int(random_.bounded(100));
    JournalEvent event;
    if (lines > 0 && roll < 10)
        return checkin(station, net.stations.at(random_.bounded(lines)).call);   // a recheck
    if (lines > 0 && roll < 20) {
        event.type = JournalEvent::Removal;
        // Line numbers are 1-based, so a roll of 0 removes the first line.
        event.number = int(random_.bounded(lines)) + 1;
        return event;
    }
    if (lines > 0 && roll < 40) {
        event.type = JournalEvent::FlagsSet;
        event.number = int(random_.bounded(lines)) + 1;
        StationFlags flags = net.stations.at(event.number - 1).flags;
        // A relay code with a relay already set clears it; otherwise it names a random member. Any
        // other code is switched on or off.
        const QChar code = StationFlags::standardCodes().at(random_.bounded(4));
        if (code == StationFlags::Relay)
            flags.setRelay(flags.has(code) ? QString() : memberCall(int(random_.bounded(size_.members))));
        else
            flags.set(code, !flags.has(code));
        event.text = flags.codes();
        event.call = flags.relayCall();
        return event;
    }
    if (roll < 45) {
        event.type = JournalEvent::PowerTally;
        event.text = random_.bounded(2) ? QStringLiteral("E") : QStringLiteral("C");
        const int tally = event.text == QLatin1String("E") ? net.powerE : net.powerC;
        // A positive tally drops by one a quarter of the time and otherwise rises; for example, 3
        // becomes 2 or 4, and 0 always becomes 1.
        event.number = tally > 0 && random_.bounded(4) == 0 ? tally - 1 : tally + 1;
        return event;
    }
    if (roll < 50) {
        event.call = unknownCall(int(random_.bounded(40)));
        // A call already on the UNKNOWN list is cleared instead of added, and a Clear event is
        // sent without a call.
        event.type = net.unknownCalls.contains(event.call) ? JournalEvent::Clear : JournalEvent::Unknown;
        if (event.type == JournalEvent::Clear)
            event.call.clear();
        return event;
    }
    // Rolls 56–61 also list traffic when there is none yet, because changing a state needs an
    // existing listing.
    if (roll < 56 || (roll < 62 && net.traffic.isEmpty())) {
        event.type = JournalEvent::TrafficListed;
        event.number = net.nextListingNumber();
        event.call = memberCall(int(random_.bounded(size_.members)));
        event.text = PrecedenceText::word(Precedence(random_.bounded(4)));
        event.name = QStringLiteral("DEST %1").arg(random_.bounded(9));
        // The upper bound is exclusive, so the figure is between 1 and 5.
        event.figure = random_.bounded(1, 6);
        return event;
    }
    if (roll < 62) {
        static const QStringList states = {QStringLiteral("passed"), QStringLiteral("listed"), QStringLiteral("removed")};
        event.type = JournalEvent::TrafficState;
        // Picks an existing listing by its listing number, not by its position.
        event.number = net.traffic.at(random_.bounded(int(net.traffic.size()))).number;
        event.text = states.at(random_.bounded(3));
        return event;
    }
    return checkin(station, memberCall(int(random_.bounded(size_.members))));
}

// A station that is already frozen is left alone and no fault is counted, so faultsMade() can be
// lower than the number of draws.
void SharedNetSimulation::makeFault()
{
    const int s = int(random_.bounded(int(stations.size())));
    if (!frozenUntil_.at(s).isForever())
        return;
    if (random_.bounded(2)) {
        stations.at(s)->proxy.freeze();
        // A freeze lasts from 200 ms up to longestFreezeMs; thawDue() ends it at a later entry or
        // settle() ends it.
        frozenUntil_.at(s).setRemainingTime(random_.bounded(200, size_.longestFreezeMs + 1));
        ++freezes_;
    } else {
        stations.at(s)->proxy.reset();
        ++resets_;
    }
}

void SharedNetSimulation::thawDue()
{
    for (std::size_t s = 0; s < stations.size(); ++s) {
        if (!frozenUntil_.at(s).isForever() && frozenUntil_.at(s).hasExpired()) {
            stations.at(s)->proxy.pass();
            frozenUntil_.at(s) = QDeadlineTimer(QDeadlineTimer::Forever);
        }
    }
}

QString SharedNetSimulation::restartServer()
{
    // Start is not tried if stop fails; either failure ends the run with the server's reason.
    if (!server_.stop() || !server_.start())
        return QStringLiteral("the server could not be restarted: ") + server_.errorString();
    return {};
}

QString SharedNetSimulation::run()
{
    // The entry halfway through is replaced by LAST CALL; with 1000 entries that is entry 500.
    const int lastCallAt = size_.entries / 2;
    for (int i = 0; i < size_.entries; ++i) {
        thawDue();
        for (int r = 1; r <= size_.restarts; ++r) {
            // With 1000 entries and 2 restarts, the server restarts before entries 333 and 666,
            // before that entry's fault draw and the entry itself.
            if (i == size_.entries * r / (size_.restarts + 1)) {
                if (const QString failed = restartServer(); !failed.isEmpty())
                    return failed;
            }
        }
        // A faultOneIn of 0 or less disables link faults.
        if (size_.faultOneIn > 0 && random_.bounded(size_.faultOneIn) == 0)
            makeFault();
        SimulatedStation &station = *stations.at(random_.bounded(int(stations.size())));
        JournalEvent entry;
        if (i == lastCallAt)
            entry.type = JournalEvent::LastCall;
        else
            entry = nextEntry(station);
        // Fails only when the station's own net refuses the entry; sending problems are gathered
        // by the station, not reported here.
        if (!station.enter(entry))
            return QStringLiteral("entry %1 (type %2) was refused by %3's own net").arg(i).arg(int(entry.type)).arg(station.name());
        // Operators at several stations press Enter within one moment now and then.
        if (random_.bounded(size_.entriesAtOnce) == 0)
            QTest::qWait(size_.entryGapMs);
    }
    return {};
}

// Returns 0 for a net with no events. On a failed query it sets the error and also yields 0.
qint64 SharedNetSimulation::serverLast(PostgresConnection &db, QString *error)
{
    const QVariant last = db.value(QStringLiteral("SELECT coalesce(max(sequence), 0) FROM kestrelo_shared_events WHERE net_id = %1").arg(netId_));
    if (!last.isValid())
        *error = db.error();
    return last.toLongLong();
}

// Every link is released first so that no freeze outlasts the run.
QString SharedNetSimulation::settle(int timeoutMs)
{
    for (std::size_t s = 0; s < stations.size(); ++s) {
        stations.at(s)->proxy.pass();
        frozenUntil_.at(s) = QDeadlineTimer(QDeadlineTimer::Forever);
    }
    PostgresConnection db(server_, database_);
    QString error;
    qint64 last = 0;
    // Rechecks the server's last sequence on every poll: a station is quiet only with nothing
    // unconfirmed and its last received sequence equal to the server's.
    const auto quiet = [&] {
        error.clear();
        last = serverLast(db, &error);
        for (const auto &station : stations) {
            if (!station->isQuiet(last))
                return false;
        }
        return error.isEmpty();
    };
    if (QTest::qWaitFor(quiet, timeoutMs))
        return {};
    // On a timeout, each station still behind is reported with its unconfirmed count, last
    // sequence and link state.
    QStringList behind;
    for (const auto &station : stations) {
        if (!station->isQuiet(last))
            behind.append(QStringLiteral("%1 (%2 unconfirmed, last sequence %3, %4)")
                              .arg(station->name())
                              .arg(station->session.unconfirmedCount())
                              .arg(station->lastSequence())
                              .arg(station->isOnline() ? QStringLiteral("online") : QStringLiteral("offline")));
    }
    return QStringLiteral("not quiet within %1 ms (server's last sequence %2%3): %4")
        .arg(timeoutMs)
        .arg(last)
        .arg(error.isEmpty() ? QString() : QStringLiteral(", ") + error, behind.join(QStringLiteral("; ")));
}

QString SharedNetSimulation::serverNet(JournalNet *net, QStringList *eventIds)
{
    const QString connection = QStringLiteral("simulation-events");
    QString error;
    {
        QSqlDatabase db = server_.connect(connection, database_);
        QSqlQuery query(db);
        if (!db.isOpen()
            || !query.exec(QStringLiteral("SELECT sequence, event_id, station, kind, subject, body FROM kestrelo_shared_events"
                                          " WHERE net_id = %1 ORDER BY sequence")
                               .arg(netId_))) {
            // The text comes from the connection when it failed to open, otherwise from the query.
            error = db.isOpen() ? query.lastError().text() : db.lastError().text();
        } else {
            // Members are read against the first station's member file: record numbers are not compared.
            const SimulatedStation &first = *stations.front();
            // The reducer reads events in sequence order, as ordered by the query, just as a
            // station would receive them.
            SharedNetReducer reducer([&first](const QString &call) { return first.recordOf(call); });
            while (query.next()) {
                SharedEvent event;
                event.sequence = query.value(0).toLongLong();
                event.eventId = query.value(1).toString();
                event.station = query.value(2).toString();
                event.kind = query.value(3).toString();
                event.subject = query.value(4).toString();
                event.body = query.value(5).toByteArray();
                // Every event id is recorded in server order, including events the reducer may not
                // apply.
                eventIds->append(event.eventId);
                reducer.add(event);
            }
            *net = reducer.net();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

// Lines are paired by position, so their fields are compared only when both nets list the same
// calls in the same order. Rechecks and traffic are shown in full when they differ, and all other
// fields are named only.
QStringList SharedNetSimulation::differences(const JournalNet &a, const JournalNet &b)
{
    QStringList out;
    compare(out, "started at", a.startedAt, b.startedAt);
    compare(out, "last check-in at", a.lastCheckinAt, b.lastCheckinAt);
    if (callsOf(a) != callsOf(b)) {
        out.append(QStringLiteral("calls in order: %1 | %2").arg(callsOf(a).join(u' '), callsOf(b).join(u' ')));
    } else {
        for (qsizetype i = 0; i < a.stations.size(); ++i) {
            const JournalStation &x = a.stations.at(i);
            const JournalStation &y = b.stations.at(i);
            QStringList fields;
            compare(fields, "name", x.name, y.name);
            compare(fields, "QTH", x.qth, y.qth);
            compare(fields, "line", x.line, y.line);
            compare(fields, "checked in at", x.checkedInAt, y.checkedInAt);
            compare(fields, "flags", x.flags, y.flags);
            compare(fields, "late", x.late, y.late);
            compare(fields, "member", x.isMember(), y.isMember());
            if (!fields.isEmpty())
                out.append(QStringLiteral("line %1 %2 (%3): %4 | %5")
                               .arg(i + 1)
                               .arg(x.call, fields.join(QStringLiteral(", ")), describe(x), describe(y)));
        }
    }
    compare(out, "UNKNOWN list", a.unknownCalls, b.unknownCalls);
    compare(out, "POWER E", a.powerE, b.powerE);
    compare(out, "POWER C", a.powerC, b.powerC);
    compare(out, "net control heading", a.netControlHeading, b.netControlHeading);
    compare(out, "net control caption", a.netControlCaption, b.netControlCaption);
    compare(out, "duplicates", a.duplicates, b.duplicates);
    if (a.rechecks != b.rechecks) {
        QStringList x;
        QStringList y;
        for (const auto &r : a.rechecks)
            x.append(r.first);
        for (const auto &r : b.rechecks)
            y.append(r.first);
        out.append(QStringLiteral("rechecks: %1 | %2").arg(x.join(u' '), y.join(u' ')));
    }
    compare(out, "last call at", a.lastCallAt, b.lastCallAt);
    if (a.traffic != b.traffic) {
        QStringList x;
        QStringList y;
        for (const TrafficListing &l : a.traffic)
            x.append(listingText(l));
        for (const TrafficListing &l : b.traffic)
            y.append(listingText(l));
        out.append(QStringLiteral("traffic: %1 | %2").arg(x.join(QStringLiteral("; ")), y.join(QStringLiteral("; "))));
    }
    compare(out, "next listing number", a.nextListingNumber(), b.nextListingNumber());
    compare(out, "frequency", a.frequencyHz, b.frequencyHz);
    compare(out, "mode", a.mode, b.mode);
    compare(out, "closed", a.isClosed(), b.isClosed());
    return out;
}
