/*
 * JournalNet replays journal events into the state of the running net. apply first runs check,
 * which returns a sentence when an event cannot follow the ones before, and only changes fields
 * when check returns empty, so a refused event leaves the net untouched. Check-ins and opened logs
 * set the member marks that later check-ins and removals consult. Traffic listings take numbers
 * from highestListing_, which rises by one with each new listing. Sharing events keep the events
 * the server has not yet confirmed. Start must come first, and nothing may follow Closed.
 */
#include "JournalNet.h"

#include "roster/CheckinSession.h"
#include "roster/Roster.h"

#include <algorithm>

namespace {

// The largest POWER tally check accepts; any number outside 0 to 32767 is refused.
constexpr int MaxTally = 32767;
// Listing numbers run from 1 to this, so with nextListingNumber the 9999th new listing is the last
// one accepted.
constexpr int MaxListings = 9999;
constexpr qint64 MaxFrequencyHz = 300'000'000'000;   // 300 GHz

// The only states a TrafficState event may carry; check refuses any other text.
const QStringList &stateTexts()
{
    static const QStringList texts = {QStringLiteral("listed"), QStringLiteral("passed"), QStringLiteral("removed")};
    return texts;
}

// Record 0 is outside this range, so callers that allow a record of 0 test for it themselves.
bool isRecordNumber(int n)
{
    return n >= 1 && n <= Roster::SlotCount;
}

// Builds a stations-list line from the member fields alone, the same way for check-ins and member
// changes.
QString lineOf(const QString &call, const QString &name, const QString &qth)
{
    return stationLine(RosterSlot{call, name, qth, 0});
}

} // namespace

// A number not yet listed is appended and becomes the highest. A number already listed replaces
// that entry in place. check has already made sure the text parses, so parse's result is taken
// without a test.
void JournalNet::applyListing(const JournalEvent &event)
{
    TrafficListing listing;
    listing.number = event.number;
    listing.station = event.call;
    listing.precedence = *PrecedenceText::parse(event.text);
    listing.destination = event.name;
    listing.messageNumbers = event.qth;
    listing.count = int(event.figure);
    listing.listedAt = event.time;
    // For example, with listings 1 and 2 held, event 3 is appended and highestListing_ becomes 3,
    // while a second event 2 overwrites the entry at index 1.
    const qsizetype at = listingIndex(event.number);
    if (at < 0) {
        traffic.append(listing);
        highestListing_ = listing.number;
        return;
    }
    // A correction keeps when the listing was first made and whether it was passed.
    listing.listedAt = traffic.at(at).listedAt;
    listing.passedAt = traffic.at(at).passedAt;
    traffic[at] = listing;
}

void JournalNet::applyListingState(const JournalEvent &event)
{
    // check has confirmed the listing exists, so at is never -1 here.
    const qsizetype at = listingIndex(event.number);
    if (event.text == QLatin1String("removed")) {
        // Its number is not given again (nextListingNumber counts every listing made), so
        // the log never shows two listings under one number.
        traffic.removeAt(at);
    } else {
        // "listed" clears passedAt, so a listing marked passed can be set back to unpassed.
        traffic[at].passedAt = event.text == QLatin1String("passed") ? event.time : QDateTime();
    }
}

QList<int> JournalNet::checkedInRecords() const
{
    // QSet has no order; sorting gives callers the records in ascending order.
    QList<int> records(marks_.begin(), marks_.end());
    std::sort(records.begin(), records.end());
    return records;
}

bool JournalNet::isEmpty() const
{
    // Traffic listings, duplicates, the last call and the radio settings do not count here.
    return stations.isEmpty() && unknownCalls.isEmpty() && powerE == 0 && powerC == 0 && netControlCaption.isEmpty()
           && sharing.unconfirmed.isEmpty();
}

QString JournalNet::check(const JournalEvent &event) const
{
    // Tested before Start, so even a second Start after Closed is refused for the closure.
    if (closed_)
        return QStringLiteral("an event after the net was closed");
    if (event.type == JournalEvent::Start)
        return startedAt.isValid() ? QStringLiteral("a second start of the net") : QString();
    if (!startedAt.isValid())
        return QStringLiteral("an event before the start of the net");

    switch (event.type) {
    case JournalEvent::Checkin:
        // Record 0: a station that another station of a shared net knows as a member
        // and this station does not.
        if ((event.number != 0 && !isRecordNumber(event.number)) || event.call.isEmpty())
            return QStringLiteral("a check-in without a member record");
        // Record-0 check-ins are never marked, so any number of them are accepted.
        if (event.number != 0 && marks_.contains(event.number))
            return QStringLiteral("a second check-in of %1").arg(event.call);
        return {};
    case JournalEvent::MemberChanged:
        return isRecordNumber(event.number) ? QString() : QStringLiteral("a change of no member record");
    case JournalEvent::Unknown:
        return event.call.isEmpty() ? QStringLiteral("an unknown call without a call") : QString();
    case JournalEvent::Removal:
        if (event.number < 1 || event.number > stations.size())
            return QStringLiteral("a removal of line %1 when %2 were listed").arg(event.number).arg(stations.size());
        return {};
    case JournalEvent::PowerTally:
        if (event.text != QLatin1String("E") && event.text != QLatin1String("C"))
            return QStringLiteral("a POWER tally that is neither E nor C");
        if (event.number < 0 || event.number > MaxTally)
            return QStringLiteral("a POWER tally of %1").arg(event.number);
        return {};
    case JournalEvent::OpenedLog:
        for (const JournalStation &s : event.stations) {
            if (s.record != 0 && !isRecordNumber(s.record))
                return QStringLiteral("an opened log naming record %1").arg(s.record);
        }
        return {};
    case JournalEvent::FlagsSet:
        return checkFlags(event);
    case JournalEvent::TrafficListed:
        return checkListing(event);
    case JournalEvent::TrafficState:
        // Existence is tested before the state text, so an unknown listing is reported whatever
        // its text.
        if (!hasListing(event.number))
            return QStringLiteral("a change of traffic listing %1, which is not listed").arg(event.number);
        if (!stateTexts().contains(event.text))
            return QStringLiteral("a traffic listing's state \"%1\"").arg(event.text.left(20));
        return {};
    case JournalEvent::Radio:
        if (event.figure < 0 || event.figure > MaxFrequencyHz)
            return QStringLiteral("a frequency of %1 Hz").arg(event.figure);
        return event.text.size() > 20 ? QStringLiteral("a mode of %1 characters").arg(event.text.size()) : QString();
    case JournalEvent::SharedNet:
        return event.figure < 0 ? QStringLiteral("a shared net numbered %1").arg(event.figure) : QString();
    case JournalEvent::SharedSent:
        return event.text.isEmpty() ? QStringLiteral("a sent event without an id") : QString();
    case JournalEvent::SharedConfirmed:
    case JournalEvent::Start:
    case JournalEvent::Duplicate:
    case JournalEvent::Clear:
    case JournalEvent::NetControl:
    case JournalEvent::LogSaved:
    case JournalEvent::Closed:
    case JournalEvent::LastCall:
        return {};
    }
    // Reached only by a type value that no case names.
    return QStringLiteral("an event of no known kind");
}

QString JournalNet::checkFlags(const JournalEvent &event) const
{
    if (event.number < 1 || event.number > stations.size())
        return QStringLiteral("flags for line %1 when %2 were listed").arg(event.number).arg(stations.size());
    StationFlags flags;
    if (!StationFlags::fromParts(event.text, event.call, &flags))
        return QStringLiteral("flags \"%1\" that are not well formed").arg(event.text.left(30));
    return {};
}

QString JournalNet::checkListing(const JournalEvent &event) const
{
    if (event.number < 1 || event.number > MaxListings)
        return QStringLiteral("traffic listing number %1").arg(event.number);
    if (event.call.isEmpty())
        return QStringLiteral("a traffic listing without a station");
    // The text must be exactly the word its parsed precedence prints back as; a spelling that
    // parses but prints differently is refused.
    if (!PrecedenceText::parse(event.text) || PrecedenceText::word(*PrecedenceText::parse(event.text)) != event.text)
        return QStringLiteral("a traffic listing of precedence \"%1\"").arg(event.text.left(20));
    if (event.figure < 1 || event.figure > TrafficListing::MaxCount)
        return QStringLiteral("a traffic listing of %1 messages").arg(event.figure);
    // A listing already held may be listed again as a correction; a new one must take exactly the
    // next number. With highestListing_ at 4, a new listing must be 5, and a removed listing 4 is
    // neither held nor next, so it is refused.
    if (!hasListing(event.number) && event.number != nextListingNumber())
        return QStringLiteral("traffic listing %1 out of turn").arg(event.number);
    return {};
}

bool JournalNet::hasListing(int number) const
{
    return listingIndex(number) >= 0;
}

// A linear scan over the listings; -1 when none has the number.
qsizetype JournalNet::listingIndex(int number) const
{
    for (qsizetype i = 0; i < traffic.size(); ++i) {
        if (traffic.at(i).number == number)
            return i;
    }
    return -1;
}

int JournalNet::nextListingNumber() const
{
    return highestListing_ + 1;
}

QString JournalNet::apply(const JournalEvent &event)
{
    if (QString why = check(event); !why.isEmpty())
        return why;

    switch (event.type) {
    case JournalEvent::Start:
        startedAt = event.time;
        break;
    case JournalEvent::Checkin:
        // The fields follow JournalStation's order. The line is late when a last call was already
        // recorded.
        stations.append({event.number, event.call, event.name, event.qth, lineOf(event.call, event.name, event.qth),
                         event.time, {}, !lastCallAt.isNull()});
        if (event.number != 0)
            marks_.insert(event.number);
        lastCheckinAt = event.time;
        break;
    case JournalEvent::MemberChanged:
        // Every line naming the record is updated, since an opened log can list one member on more
        // than one line.
        for (JournalStation &s : stations) {
            if (!s.isMember() || s.record != event.number)
                continue;
            s.call = event.call;
            s.name = event.name;
            s.qth = event.qth;
            s.line = lineOf(s.call, s.name, s.qth);
        }
        break;
    case JournalEvent::Unknown:
        unknownCalls.append(event.call);
        break;
    case JournalEvent::Duplicate:
        ++duplicates;
        rechecks.append({event.call, event.time});
        break;
    case JournalEvent::FlagsSet:
        // The result is not tested because check already parsed these same parts.
        StationFlags::fromParts(event.text, event.call, &stations[event.number - 1].flags);
        break;
    case JournalEvent::LastCall:
        lastCallAt = event.time;
        break;
    case JournalEvent::TrafficListed:
        applyListing(event);
        break;
    case JournalEvent::TrafficState:
        applyListingState(event);
        break;
    case JournalEvent::Radio:
        frequencyHz = event.figure;
        mode = event.text;
        break;
    case JournalEvent::Removal:
        // As the check-in session does: the removed line's member loses its mark.
        marks_.remove(stations.takeAt(event.number - 1).record);
        break;
    case JournalEvent::PowerTally:
        (event.text == QLatin1String("E") ? powerE : powerC) = event.number;
        break;
    case JournalEvent::Clear:
        unknownCalls.clear();
        break;
    case JournalEvent::OpenedLog:
        // The list and its marks are rebuilt from the opened log. Unknown calls, tallies, traffic
        // and net control stay as they were.
        stations = event.stations;
        marks_.clear();
        for (const JournalStation &s : stations) {
            if (s.isMember())
                marks_.insert(s.record);
        }
        break;
    case JournalEvent::NetControl:
        netControlHeading = event.text;
        netControlCaption = event.call;
        break;
    case JournalEvent::LogSaved:
        break;
    case JournalEvent::Closed:
        closed_ = true;
        break;
    case JournalEvent::SharedNet:
    case JournalEvent::SharedSent:
    case JournalEvent::SharedConfirmed:
        applySharing(event);
        break;
    }
    return {};
}

void JournalNet::applySharing(const JournalEvent &event)
{
    if (event.type == JournalEvent::SharedNet) {
        if (event.figure == 0) {
            // A figure of 0 ends sharing and drops every unconfirmed event together with the net's
            // number and names.
            sharing = {};
            return;
        }
        sharing.netId = event.figure;
        sharing.netName = event.text;
        sharing.station = event.call;
        return;
    }
    // Sent and confirmed events are matched by the id in their text.
    const auto sameId = [&](const JournalOutgoing &sent) { return sent.eventId == event.text; };
    if (event.type == JournalEvent::SharedConfirmed) {
        // Confirming an id that is not pending changes nothing.
        sharing.unconfirmed.removeIf(sameId);
        return;
    }
    // A resent event is recorded again after a restore; it is still one event.
    if (std::none_of(sharing.unconfirmed.begin(), sharing.unconfirmed.end(), sameId))
        sharing.unconfirmed.append({event.text, event.call, event.name, event.data});
}
