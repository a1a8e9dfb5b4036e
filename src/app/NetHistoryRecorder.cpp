#include "NetHistoryRecorder.h"

#include "NetIdentity.h"
#include "history/HistoryService.h"
#include "history/JournalNetHistory.h"
#include "journal/NetJournal.h"
#include "platform/Clock.h"
#include "sessions/SessionFiles.h"

#include <QFileInfo>

NetHistoryRecorder::NetHistoryRecorder(HistoryService &history, const NetJournal &journal, const NetIdentity &identity,
                                       const SessionFiles &files, const Clock &clock, QObject *parent)
    : QObject(parent), history_(history), journal_(journal), identity_(identity), files_(files), clock_(clock)
{
}

HistoryNet NetHistoryRecorder::current() const
{
    JournalNetHistory::Details details;
    details.netControlCall = identity_.netControlCall;
    details.netControlName = identity_.netControlName;
    details.netManagerCall = identity_.netManagerCall;
    details.logFile = files_.logPath().isEmpty() ? QString() : QFileInfo(files_.logPath()).fileName();
    details.source = source_;
    details.clubFlags = clubFlags_;
    return JournalNetHistory::of(journal_.net(), details);
}

void NetHistoryRecorder::recordSaved()
{
    if (journal_.net().startedAt.isValid())
        history_.saveNet(current());
}

void NetHistoryRecorder::recordEnded(bool countedInMonth)
{
    if (!journal_.net().startedAt.isValid())
        return;
    HistoryNet net = current();
    net.endedAt = clock_.now();
    net.countedInMonth = countedInMonth;
    history_.saveNet(net, true);
}
