#include "JournalNetHistory.h"

#include "journal/JournalNet.h"

namespace JournalNetHistory {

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
    for (const JournalStation &station : net.stations) {
        QString call = station.call;
        QString name = station.name;
        // A line from an opened log names no member: its call is the line's first word.
        if (call.isEmpty()) {
            const QString text = station.line.trimmed();
            const qsizetype space = text.indexOf(QLatin1Char(' '));
            call = space < 0 ? text : text.left(space);
            name = space < 0 ? QString() : text.mid(space + 1).trimmed();
        }
        history.checkins.append({call, name, station.qth, station.checkedInAt, station.isMember()});
    }
    return history;
}

} // namespace JournalNetHistory
