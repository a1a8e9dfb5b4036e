#pragma once

#include "JournalEvent.h"
#include "JournalNet.h"
#include "JournalReader.h"

#include <QObject>
#include <QString>

#include <memory>

class Clock;
class JournalWriter;

// The journal of the running net: one method per thing that changes the net, each
// cheap enough for a key handler, because the disk work happens on a thread of its own
// (a record is on disk within milliseconds; nothing waits for it). The journal lives in
// its own folder as "net.journal" and never touches the member file or the session logs.
//
// begin() reads what the last run left. A journal that was not closed and holds a net
// is offered back: until the window settles that with acceptRestore() or
// declineRestore(), the new run's events are kept in memory and the old journal stays as
// it is, so a crash meanwhile loses nothing of it. close() (an orderly end) and
// recordLogSaved() mark the net safe; closeUnsaved() ends a net the operator chose not to
// save by keeping its journal aside, found but never offered. A journal that cannot be written is told once
// through protectionLost(); the net goes on unprotected and nothing else changes.
//
// Showing the question, applying a restored net to the window and reporting the failure
// are the window's work.
class NetJournal : public QObject
{
    Q_OBJECT

public:
    NetJournal(QString folder, const Clock &clock, QObject *parent = nullptr);
    ~NetJournal() override;

    static QString fileName() { return QStringLiteral("net.journal"); }
    QString folder() const { return folder_; }
    QString path() const;

    // Reads the last run's journal and starts this run's. Recording before begin() runs
    // it first. A folder that cannot be made is told at once: connect protectionLost first.
    void begin();
    // What begin() found (kind, net, what was dropped).
    const JournalReading &startupReading() const { return startup_; }
    bool hasPendingRestore() const { return state_ == State::Pending; }
    // Yes: the journal goes on from the last net's whole records and the running net
    // becomes that net (events since start-up are dropped, as the window replaces its net
    // with the one returned). When records were dropped, the damaged file is first set
    // aside for the operator to find.
    JournalNet acceptRestore();
    // No: the last net's journal is set aside under a dated name and kept; this run's
    // journal starts with the events since start-up. Returns the name it was kept under,
    // empty when it could not be moved (the net then goes unprotected rather than write
    // over it).
    QString declineRestore();

    void recordCheckin(int record, const QString &call, const QString &name, const QString &qth);
    void recordUnknown(const QString &call);
    void recordDuplicate(const QString &call);
    // Stations-list line `position` (from 1) was taken out.
    void recordRemoval(int position);
    // `which` is 'E' or 'C'; `tally` is the figure after the press.
    void recordPowerTally(QChar which, int tally);
    void recordClear();
    // An opened session log replaced the stations list with these stations.
    void recordOpenedLog(const QList<JournalStation> &stations);
    void recordNetControl(const QString &heading, const QString &caption);
    // A listed member's fields changed (an edit or a new call sign).
    void recordMemberChanged(int record, const QString &call, const QString &name, const QString &qth);
    void recordLogSaved();
    // The flags of stations-list line `position` (from 1) as they now stand.
    void recordFlags(int position, const StationFlags &flags);
    // Net control's last call: check-ins from now on are late.
    void recordLastCall();
    // A new traffic listing, or a correction of a listed one (same number).
    void recordTrafficListed(const TrafficListing &listing);
    // `state` is "listed", "passed" or "removed".
    void recordTrafficState(int number, const QString &state);
    // The net's frequency and mode; nothing is recorded when they are unchanged.
    void recordRadio(qint64 frequencyHz, const QString &mode);
    // A shared net's part, told to no one: which net the running net is on the server (0:
    // it is no longer shared), each event handed to the server, and each the server confirmed.
    void recordSharedNet(qint64 netId, const QString &name, const QString &station);
    void recordSharedSent(const JournalOutgoing &sent);
    void recordSharedConfirmed(const QString &eventId);
    // The orderly end: writes the closing record, waits for the disk and stops. Nothing is
    // recorded afterwards. While a shared net's server has not confirmed every entry, no
    // closing record is written: the next start offers the net back.
    void close();
    // The orderly end of a net that no session log holds, by the operator's choice: the
    // journal is stopped once on disk and kept as "unsaved-<start>.journal" in its folder,
    // where the next start does not look. Its records stay as they were, so renamed back
    // to net.journal it is offered again. Returns its path; empty when this run wrote no
    // journal (a pending one stays for the next start), when a shared net's server has yet
    // to confirm some of its entries, or when it could not be moved (it then stays as
    // net.journal, offered back as after a crash).
    QString closeUnsaved();

    // A shared net's events, in the order the server gave them, become the running net:
    // appended after what the journal holds, or (`replace`) in place of all of it, the
    // file then put in place whole. Neither is told through recorded().
    void adopt(const QList<JournalEvent> &events, bool replace);

    // Keeps the journal as it stands, and what is still being written to it, under a dated
    // name starting with `prefix` as well, never offered at a start; for a net about to be
    // replaced. Returns its path, empty when there is none.
    QString keepCopyAside(const QString &prefix);

    // The running net as recorded: the stations' check-in times for an export.
    const JournalNet &net() const { return net_; }
    bool isProtected() const { return failure_.isEmpty(); }
    QString failureReason() const { return failure_; }
    // Waits until every record so far is on disk; false when none is being written.
    bool waitUntilDurable(int timeoutMs);

    // The dated name a journal is set aside under in `folder`; never one that exists.
    static QString asideName(const QString &folder, const QString &prefix, const QDateTime &time);

signals:
    // An event of this station's own was recorded (after the running net took it).
    void recorded(const JournalEvent &event);
    // The net is not protected from now on; emitted once per run at most.
    void protectionLost(const QString &reason);

private:
    enum class State { NotBegun, Pending, Writing, Closed, Off };

    void readLastJournal();
    void record(JournalEvent event);
    // Records without telling recorded(): the sharing's own bookkeeping.
    void note(JournalEvent event);
    static QList<JournalEvent> sharingEvents(const JournalSharing &sharing, const QDateTime &time);
    static JournalEvent sentEvent(const JournalOutgoing &sent, const QDateTime &time);
    // Applies the event and hands it to the writer; false when it was left out.
    bool write(const JournalEvent &event);
    QString whyNotWritten(const JournalEvent &event, qsizetype frameSize) const;
    void startWriting(QByteArray initial);
    QString setAside(const QString &prefix, const QDateTime &time);
    void reportFailure(const QString &reason);

    const QString folder_;
    const Clock &clock_;
    State state_ = State::NotBegun;
    JournalReading startup_;
    QByteArray startupBytes_;   // the whole part of the last run's journal
    QByteArray held_;           // this run's journal while a restore is pending
    qint64 written_ = 0;        // the size of the journal being written
    JournalNet net_;
    QString failure_;
    std::unique_ptr<JournalWriter> writer_;
    bool wroteFile_ = false;   // net.journal is this run's, whole or cut short by a failure
};
