/*
 * Copies a running net's journal state and the caller's details into one HistoryNet, with one
 * check-in per journal station in list order. The key comes from the net's start time through
 * HistoryNet::liveKey. A station with no call of its own has its call and name split from its raw
 * line by StationLineParts.
 */
#include "JournalNetHistory.h"

#include "journal/JournalNet.h"
#include "members/StationLineParts.h"

namespace JournalNetHistory {

QString callOf(const JournalStation &station)
{
    // A station whose call is empty takes the call parsed from its line.
    return station.call.isEmpty() ? StationLineParts::of(station.line).call : station.call;
}

HistoryNet of(const JournalNet &net, const Details &details)
{
    HistoryNet history;
    history.key = HistoryNet::liveKey(net.startedAt);
    history.startedAt = net.startedAt;
    history.netControlCall = details.netControlCall;
    history.netControlName = details.netControlName;
    history.netManagerCall = details.netManagerCall;
    history.logFile = details.logFile;
    history.source = details.source;
    history.unknownCalls = net.unknownCalls;
    history.powerE = net.powerE;
    history.powerC = net.powerC;
    history.lastCallAt = net.lastCallAt;
    // Each recheck pair is copied as a call and time entry.
    for (const auto &[call, at] : net.rechecks)
        history.rechecks.append({call, at});
    history.traffic = net.traffic;
    history.clubFlags = details.clubFlags;
    history.frequencyHz = net.frequencyHz;
    history.mode = net.mode;
    for (const JournalStation &station : net.stations) {
        const QString call = callOf(station);
        QString name = station.name;
        // A line from an opened log that names no member: the rest of it is the name.
        if (station.call.isEmpty())
            name = StationLineParts::of(station.line).rest;
        // Membership comes from the journal station's own isMember(), not from the derived call.
        history.checkins.append({call, name, station.qth, station.checkedInAt, station.isMember(),
                                  station.flags, station.late});
    }
    return history;
}

} // namespace JournalNetHistory
