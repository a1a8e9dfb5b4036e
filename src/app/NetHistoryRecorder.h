#pragma once

#include "history/HistoryNet.h"

#include <QObject>

class Clock;
class HistoryService;
class NetIdentity;
class NetJournal;
class SessionFiles;

// Keeps the net history in step with the running net: the net as the journal holds it is
// written on each Save and once more when the net ends, with whether the month counted
// it. The writing happens on the history's own thread; a failure is told there. A shared
// net is written by one station only, the one holding net control, so that the stations
// do not write one net over each other.
class NetHistoryRecorder : public QObject
{
    Q_OBJECT
public:
    NetHistoryRecorder(HistoryService &history, const NetJournal &journal, const NetIdentity &identity,
                       const SessionFiles &files, const Clock &clock, QObject *parent = nullptr);

    void recordSaved();
    void recordEnded(bool countedInMonth);
    // The running net was brought back after a crash: it is the same net, restored.
    void markRestored() { source_ = HistoryNet::Source::Restored; }
    // Whether this station holds net control of the net it runs: always so for a net of
    // its own; for a shared net, as the server last said (it follows a take-over).
    void setHoldsNetControl(bool held) { holdsNetControl_ = held; }
    bool holdsNetControl() const { return holdsNetControl_; }
    // What the club's own flag letters mean, kept with each net.
    void setClubFlags(const QList<FlagMeaning> &flags) { clubFlags_ = flags; }

    // The running net in the history's terms, as it would be written now.
    HistoryNet current() const;
    static HistoryNet netOf(const NetJournal &journal, const NetIdentity &identity, const SessionFiles &files,
                            HistoryNet::Source source, const QList<FlagMeaning> &clubFlags);

private:

    HistoryService &history_;
    const NetJournal &journal_;
    const NetIdentity &identity_;
    const SessionFiles &files_;
    const Clock &clock_;
    HistoryNet::Source source_ = HistoryNet::Source::Live;
    QList<FlagMeaning> clubFlags_;
    bool holdsNetControl_ = true;
};
