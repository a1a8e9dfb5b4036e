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
    return netOf(journal_, identity_, files_, source_, clubFlags_);
}

HistoryNet NetHistoryRecorder::netOf(const NetJournal &journal, const NetIdentity &identity, const SessionFiles &files,
                                     HistoryNet::Source source, const QList<FlagMeaning> &clubFlags)
{
    JournalNetHistory::Details details;
    details.netControlCall = identity.netControlCall;
    details.netControlName = identity.netControlName;
    details.netManagerCall = identity.netManagerCall;
    details.logFile = files.logPath().isEmpty() ? QString() : QFileInfo(files.logPath()).fileName();
    details.source = source;
    details.clubFlags = clubFlags;
    return JournalNetHistory::of(journal.net(), details);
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
