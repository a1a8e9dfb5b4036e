/*
 * Replays a shared net's events, in the server's order, onto its own JournalNet and keeps each
 * event as applied. add decodes an event, checks it, drops any start after the first and every
 * LogSaved or Closed event, rewrites what it names into this station's terms and applies it; a
 * failure is recorded with the event's id and station. The static subjectOf and sharedForm work
 * the other way, for the sending station: they describe an event by call, "new" or step, and carry
 * a line's earlier flags. rewrite reads that subject against net_ as it stands then, so results
 * depend on the order events are added.
 */
#include "SharedNetReducer.h"

#include "SharedEntryCheck.h"
#include "platform/PrintableText.h"

namespace {

// The highest a rewritten POWER tally may reach; the lowest is 0.
constexpr int MaxTally = 32767;

QString callOfLine(const JournalNet &net, int position)
{
    // Positions count from 1; an out-of-range one gives an empty call, which rewrite reads as
    // "keep the number as sent".
    return position >= 1 && position <= net.stations.size() ? net.stations.at(position - 1).call : QString();
}

int tallyOf(const JournalNet &net, const QString &which)
{
    // Any name but "E" reads the C tally.
    return which == QLatin1String("E") ? net.powerE : net.powerC;
}

} // namespace

SharedNetReducer::SharedNetReducer(RecordLookup recordOf)
    : recordOf_(std::move(recordOf))
{
}

QString SharedNetReducer::subjectOf(const JournalEvent &event, const JournalNet &before)
{
    switch (event.type) {
    case JournalEvent::Removal:
    case JournalEvent::FlagsSet:
        // The call of the line as the sender saw it. Other stations find their own line by this
        // call, whatever its number there.
        return callOfLine(before, event.number);
    case JournalEvent::MemberChanged:
        for (const JournalStation &station : before.stations) {
            // A member change names a record of the sender's member file; the subject is that
            // line's call, empty when no member line holds the record.
            if (station.isMember() && station.record == event.number)
                return station.call;
        }
        return {};
    case JournalEvent::TrafficListed:
        // An existing number stays as it is; only a listing this net lacks is marked "new".
        return before.hasListing(event.number) ? QString() : QStringLiteral("new");
    case JournalEvent::PowerTally:
        // The step is the new tally less the old. Example: E stood at 3 and the event sets 4,
        // giving "1".
        return QString::number(event.number - tallyOf(before, event.text));
    default:
        return {};
    }
}

JournalEvent SharedNetReducer::sharedForm(const JournalEvent &event, const JournalNet &before)
{
    JournalEvent shared = event;
    // An out-of-range line keeps name and qth as entered.
    if (event.type == JournalEvent::FlagsSet && event.number >= 1 && event.number <= before.stations.size()) {
        const StationFlags &was = before.stations.at(event.number - 1).flags;
        shared.name = was.codes();
        shared.qth = was.relayCall();
    }
    return shared;
}

// The flags the event's station set and cleared, on the line's flags as they stand here.
// An event without the flags before (the opening's) sets what it names.
void SharedNetReducer::combineFlags(JournalEvent &event) const
{
    StationFlags before;
    StationFlags after;
    // Either set failing to parse leaves the event's fields exactly as they arrived.
    if (!StationFlags::fromParts(event.name, event.qth, &before) || !StationFlags::fromParts(event.text, event.call, &after))
        return;   // left as it came: the net's own check names what is wrong with it
    StationFlags now = net_.stations.at(event.number - 1).flags;
    // Only codes that differ between the sender's before and after are touched. Example: before
    // "AB", after "BC", here "BD" gives B, C and D: A is cleared, C is set and B is left alone.
    // The relay code is handled only through the relay call below.
    for (const QChar code : before.codes() + after.codes()) {
        if (code != StationFlags::Relay && before.has(code) != after.has(code))
            now.set(code, after.has(code));
    }
    if (before.relayCall() != after.relayCall())
        now.setRelay(after.relayCall());
    event.text = now.codes();
    event.call = now.relayCall();
    // Emptied so the applied event is an ordinary FlagsSet holding the line's whole flags.
    event.name.clear();
    event.qth.clear();
}

int SharedNetReducer::lineOf(const QString &call) const
{
    // The last such line: a call listed twice (an opened log) was last listed there.
    for (qsizetype i = net_.stations.size() - 1; i >= 0; --i) {
        // Calls match without regard to case; 0 means no line has the call.
        if (net_.stations.at(i).call.compare(call, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    return 0;
}

void SharedNetReducer::leaveOut(const SharedEvent &event, const QString &why)
{
    // Id and station come from the server, so both are escaped and cut to MaxTextSize before going
    // into the message.
    problems_.append(QStringLiteral("Event %1 from %2 left out: %3")
                         .arg(PrintableText::escaped(event.eventId, SharedEvent::MaxTextSize),
                              PrintableText::escaped(event.station, SharedEvent::MaxTextSize), why));
}

void SharedNetReducer::add(const SharedEvent &shared)
{
    if (shared.kind != SharedEvent::netKind())
        return;
    std::optional<JournalEvent> decoded = JournalEvent::decode(shared.body);
    if (!decoded) {
        leaveOut(shared, QStringLiteral("it is not a well-formed event"));
        return;
    }
    JournalEvent event = *decoded;
    // A decoded event that SharedEntryCheck objects to is left out before it reaches the net.
    if (const QString why = SharedEntryCheck::problem(event); !why.isEmpty()) {
        leaveOut(shared, QStringLiteral("it holds %1").arg(why));
        return;
    }
    // A second start (a station that shared a net of its own) and a station's own safe
    // keeping are no part of the shared net.
    if ((event.type == JournalEvent::Start && net_.startedAt.isValid()) || event.type == JournalEvent::LogSaved
        || event.type == JournalEvent::Closed)
        return;
    if (!rewrite(event, shared.subject))
        return;   // its line or listing is gone here: another station took it out first
    // A non-empty reason from apply means the net refused the event.
    if (const QString why = net_.apply(event); !why.isEmpty()) {
        leaveOut(shared, why);
        return;
    }
    // Only applied events are kept, so events_ replayed in order builds net_.
    events_.append(event);
}

bool SharedNetReducer::rewrite(JournalEvent &event, const QString &subject) const
{
    switch (event.type) {
    case JournalEvent::Checkin:
        // The later check-in of a call already on a line becomes a Duplicate with number 0 and no
        // name or qth. Otherwise the number becomes this station's own member record for the call,
        // or 0 for none.
        if (lineOf(event.call)) {
            event.type = JournalEvent::Duplicate;
            event.number = 0;
            event.name.clear();
            event.qth.clear();
        } else {
            event.number = recordOf_(event.call);
        }
        return true;
    case JournalEvent::Unknown:
        // The UNKNOWN list names a call once.
        return !net_.unknownCalls.contains(event.call);
    case JournalEvent::Removal:
        // With no subject the number is kept as sent; otherwise it is the last line with that
        // call, and 0 drops the event.
        event.number = subject.isEmpty() ? event.number : lineOf(subject);
        return event.number != 0;
    case JournalEvent::FlagsSet:
        event.number = subject.isEmpty() ? event.number : lineOf(subject);
        if (event.number == 0)
            return false;
        combineFlags(event);
        return true;
    case JournalEvent::MemberChanged:
        // Only a line that is a member here takes the change, under this station's record for it.
        if (const int line = lineOf(subject); line && net_.stations.at(line - 1).isMember()) {
            event.number = net_.stations.at(line - 1).record;
            return true;
        }
        return false;
    case JournalEvent::OpenedLog:
        // Member lines take their records from this station's member file; other lines keep
        // theirs.
        for (JournalStation &station : event.stations) {
            if (station.isMember())
                station.record = recordOf_(station.call);
        }
        return true;
    case JournalEvent::PowerTally: {
        bool isStep = false;
        // A numeric step is added to this net's tally and clamped. Example: E at 5 here with "-1"
        // gives 4, and with "-9" gives 0. Without a numeric step the event's own number stands.
        const int step = subject.toInt(&isStep);
        if (isStep && (event.text == QLatin1String("E") || event.text == QLatin1String("C")))
            event.number = std::clamp(tallyOf(net_, event.text) + step, 0, MaxTally);
        return true;
    }
    case JournalEvent::TrafficListed:
        // A new listing takes this net's next free number, so two stations listing at once get
        // different numbers.
        if (subject == QLatin1String("new"))
            event.number = net_.nextListingNumber();
        return true;
    default:
        return true;
    }
}
