/*
 * Turns the running net, as the journal holds it, into a history net and hands it to the history
 * service on each Save and once more at the end, where it is stamped with the clock's time and the
 * month flag. The net control comes from the journal's own caption when that names one, and
 * otherwise from this station's identity. Nothing is written unless this station holds net control
 * and the journal's net has a valid start time.
 */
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
    // Built from the current state on each call: the source stays Live unless markRestored was
    // called, and the club flags are the last ones set.
    return netOf(journal_, identity_, files_, source_, clubFlags_);
}

HistoryNet NetHistoryRecorder::netOf(const NetJournal &journal, const NetIdentity &identity, const SessionFiles &files,
                                     HistoryNet::Source source, const QList<FlagMeaning> &clubFlags)
{
    JournalNetHistory::Details details;
    details.netControlCall = identity.netControlCall;
    details.netControlName = identity.netControlName;
    // The net's own record of its net control (a shared net's, the station that took it
    // over) outweighs this station's start-up: every station of a shared net writes the
    // same net, and a logger's start-up names no net control.
    const QString caption = journal.net().netControlCaption.trimmed();
    if (!caption.isEmpty() && caption != QLatin1String("NONE")) {
        // A caption is the name, spaces and the call (see NetIdentity::caption), so the last
        // space-separated word is the call and the rest, trimmed, is the name: "NAME   CALL" gives
        // call CALL and name "NAME".
        details.netControlCall = caption.section(u' ', -1);
        details.netControlName = caption.section(u' ', 0, -2).trimmed();
    }
    details.netManagerCall = identity.netManagerCall;
    // Only the log's file name is kept, not its folder; with no log path the name is empty.
    details.logFile = files.logPath().isEmpty() ? QString() : QFileInfo(files.logPath()).fileName();
    details.source = source;
    details.clubFlags = clubFlags;
    return JournalNetHistory::of(journal.net(), details);
}

void NetHistoryRecorder::recordSaved()
{
    // A net not yet begun, with no valid start, is not written.
    if (holdsNetControl_ && journal_.net().startedAt.isValid())
        history_.saveNet(current());
}

void NetHistoryRecorder::recordEnded(bool countedInMonth)
{
    if (!holdsNetControl_ || !journal_.net().startedAt.isValid())
        return;
    HistoryNet net = current();
    // The end time is taken from the clock here, not from the journal.
    net.endedAt = clock_.now();
    net.countedInMonth = countedInMonth;
    history_.saveNet(net, true);
}
