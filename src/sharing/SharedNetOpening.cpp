/*
 * Turns a running net into journal events that, applied in order to an empty net, build it again.
 * eventsOf gives the whole net: its start, net control, stations, flags, UNKNOWN calls, POWER
 * tallies, rechecks, traffic and radio. broughtIn gives only a station's own entries for a net it
 * joins. Each helper appends to one list in the order its caller chooses, and an event with no
 * time of its own is stamped with `now`. Flags events name lines by their position, so they are
 * added after the stations' events that make those lines.
 */
#include "SharedNetOpening.h"

namespace {

// Only type and time are set; every other field keeps JournalEvent's default for the caller to
// fill.
JournalEvent eventOf(JournalEvent::Type type, const QDateTime &time)
{
    JournalEvent event;
    event.type = type;
    event.time = time;
    return event;
}

JournalEvent checkinOf(const JournalStation &station, const QDateTime &now)
{
    // A station with no check-in time of its own is stamped `now`, so every check-in made here
    // carries a valid time.
    JournalEvent checkin = eventOf(JournalEvent::Checkin, station.checkedInAt.isValid() ? station.checkedInAt : now);
    checkin.number = station.record;
    checkin.call = station.call;
    checkin.name = station.name;
    checkin.qth = station.qth;
    return checkin;
}

bool namesOnlyMembers(const QList<JournalStation> &stations)
{
    // all_of is true for an empty list, so a net with no stations takes the check-in path in
    // addStations.
    return std::all_of(stations.begin(), stations.end(), [](const JournalStation &s) { return s.isMember(); });
}

void addStations(QList<JournalEvent> &events, const JournalNet &net, const QDateTime &now)
{
    // With no last call in the net, lastCallGiven starts true and no LastCall is made; otherwise
    // exactly one goes, before the first late station or after all of them. Example: A, B (late),
    // C with a last call at 19:40 give Checkin A, LastCall 19:40, Checkin B, Checkin C.
    bool lastCallGiven = !net.lastCallAt.isValid();
    // One station that is no member sends the whole list as a single OpenedLog event, and on that
    // path no LastCall event is made.
    if (!namesOnlyMembers(net.stations)) {
        // Lines of an opened log keep their text only in a log's record.
        JournalEvent opened = eventOf(JournalEvent::OpenedLog, now);
        opened.stations = net.stations;
        events.append(opened);
        return;
    }
    for (const JournalStation &station : net.stations) {
        if (station.late && !lastCallGiven) {
            events.append(eventOf(JournalEvent::LastCall, net.lastCallAt));
            lastCallGiven = true;
        }
        events.append(checkinOf(station, now));
    }
    // No station was late: the last call still goes, after every check-in.
    if (!lastCallGiven)
        events.append(eventOf(JournalEvent::LastCall, net.lastCallAt));
}

void addFlags(QList<JournalEvent> &events, const JournalNet &net, const QDateTime &now)
{
    for (int i = 0; i < net.stations.size(); ++i) {
        const StationFlags &flags = net.stations.at(i).flags;
        // A station without flag codes makes no event.
        if (flags.codes().isEmpty())
            continue;
        JournalEvent event = eventOf(JournalEvent::FlagsSet, now);
        event.number = i + 1;
        event.text = flags.codes();
        event.call = flags.relayCall();
        events.append(event);
    }
}

// Listed anew from 1: the numbers of removed listings are no part of the shared net.
void addTraffic(QList<JournalEvent> &events, const JournalNet &net)
{
    int number = 0;
    for (const TrafficListing &listing : net.traffic) {
        JournalEvent event = eventOf(JournalEvent::TrafficListed, listing.listedAt);
        // Numbers run 1, 2, 3 over the listings present; a passed listing's TrafficState below
        // names the same number.
        event.number = ++number;
        event.call = listing.station;
        // The listing's other parts ride in the event's general fields: destination in name,
        // message numbers in qth, count in figure.
        event.text = PrecedenceText::word(listing.precedence);
        event.name = listing.destination;
        event.qth = listing.messageNumbers;
        event.figure = listing.count;
        events.append(event);
        // A passed listing gives a second event, stamped with its own passedAt rather than `now`.
        if (listing.passedAt.isValid()) {
            JournalEvent passed = eventOf(JournalEvent::TrafficState, listing.passedAt);
            passed.number = number;
            passed.text = QStringLiteral("passed");
            events.append(passed);
        }
    }
}

void addUnknowns(QList<JournalEvent> &events, const JournalNet &net, const QDateTime &now)
{
    for (const QString &call : net.unknownCalls) {
        JournalEvent unknown = eventOf(JournalEvent::Unknown, now);
        unknown.call = call;
        events.append(unknown);
    }
}

void addRechecks(QList<JournalEvent> &events, const JournalNet &net)
{
    // Each recheck becomes a Duplicate at its own recorded time.
    for (const auto &[call, at] : net.rechecks) {
        JournalEvent duplicate = eventOf(JournalEvent::Duplicate, at);
        duplicate.call = call;
        events.append(duplicate);
    }
}

} // namespace

QList<JournalEvent> SharedNetOpening::eventsOf(const JournalNet &net, const QDateTime &now)
{
    // The list always opens with Start, at the net's own start when it has one.
    QList<JournalEvent> events{eventOf(JournalEvent::Start, net.startedAt.isValid() ? net.startedAt : now)};
    // Net control goes only when there is a heading; its caption travels in call.
    if (!net.netControlHeading.isEmpty()) {
        JournalEvent control = eventOf(JournalEvent::NetControl, now);
        control.text = net.netControlHeading;
        control.call = net.netControlCaption;
        events.append(control);
    }
    addStations(events, net, now);
    addFlags(events, net, now);
    addUnknowns(events, net, now);
    // E goes before C; a zero tally makes no event. The tally's name is in text and its count in
    // number.
    for (const auto &[which, tally] : {std::pair(QStringLiteral("E"), net.powerE), std::pair(QStringLiteral("C"), net.powerC)}) {
        if (!tally)
            continue;
        JournalEvent power = eventOf(JournalEvent::PowerTally, now);
        power.text = which;
        power.number = tally;
        events.append(power);
    }
    addRechecks(events, net);
    addTraffic(events, net);
    // Frequency and mode go together in one Radio event when either is set.
    if (net.frequencyHz || !net.mode.isEmpty()) {
        JournalEvent radio = eventOf(JournalEvent::Radio, now);
        radio.figure = net.frequencyHz;
        radio.text = net.mode;
        events.append(radio);
    }
    return events;
}

QList<JournalEvent> SharedNetOpening::broughtIn(const JournalNet &net, const QDateTime &now)
{
    QList<JournalEvent> events;
    int lines = 0;
    for (const JournalStation &station : net.stations) {
        if (station.call.isEmpty())
            continue;   // a line of an opened log that names no call has nothing to check in
        events.append(checkinOf(station, now));
        ++lines;
        if (station.flags.codes().isEmpty())
            continue;
        JournalEvent flags = eventOf(JournalEvent::FlagsSet, now);
        flags.number = lines;
        flags.text = station.flags.codes();
        flags.call = station.flags.relayCall();
        events.append(flags);
    }
    addUnknowns(events, net, now);
    addRechecks(events, net);
    addTraffic(events, net);
    return events;
}
