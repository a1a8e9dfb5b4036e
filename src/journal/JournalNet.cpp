#include "JournalNet.h"

#include "roster/CheckinSession.h"
#include "roster/Roster.h"

#include <algorithm>

namespace {

constexpr int MaxTally = 32767;

bool isRecordNumber(int n)
{
    return n >= 1 && n <= Roster::SlotCount;
}

QString lineOf(const QString &call, const QString &name, const QString &qth)
{
    return stationLine(RosterSlot{call, name, qth, 0});
}

} // namespace

QList<int> JournalNet::checkedInRecords() const
{
    QList<int> records(marks_.begin(), marks_.end());
    std::sort(records.begin(), records.end());
    return records;
}

bool JournalNet::isEmpty() const
{
    return stations.isEmpty() && unknownCalls.isEmpty() && powerE == 0 && powerC == 0 && netControlCaption.isEmpty();
}

QString JournalNet::check(const JournalEvent &event) const
{
    if (closed_)
        return QStringLiteral("an event after the net was closed");
    if (event.type == JournalEvent::Start)
        return startedAt.isValid() ? QStringLiteral("a second start of the net") : QString();
    if (!startedAt.isValid())
        return QStringLiteral("an event before the start of the net");

    switch (event.type) {
    case JournalEvent::Checkin:
        if (!isRecordNumber(event.number) || event.call.isEmpty())
            return QStringLiteral("a check-in without a member record");
        if (marks_.contains(event.number))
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
    case JournalEvent::Start:
    case JournalEvent::Duplicate:
    case JournalEvent::Clear:
    case JournalEvent::NetControl:
    case JournalEvent::LogSaved:
    case JournalEvent::Closed:
        return {};
    }
    return QStringLiteral("an event of no known kind");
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
        stations.append({event.number, event.call, event.name, event.qth, lineOf(event.call, event.name, event.qth),
                         event.time, {}, !lastCallAt.isNull()});
        marks_.insert(event.number);
        lastCheckinAt = event.time;
        break;
    case JournalEvent::MemberChanged:
        for (JournalStation &s : stations) {
            if (s.record != event.number)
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
    }
    return {};
}
