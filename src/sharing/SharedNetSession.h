#pragma once

#include "MemberSyncChange.h"
#include "SharedEvent.h"
#include "SharedNetReducer.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// This station's side of a shared net: what it sends and how what the server gives back
// becomes its net. Its own events are shown at once (the journal and the window already
// hold them) and sent with an id made here; the server's order then decides. While the
// server's events, with this station's unconfirmed ones after them, come to what the
// station shows, nothing changes; when they do not (another station's entry came
// between), the net is built again in the server's order and shown anew. It knows which
// lines hold an entry of its own the server has not yet confirmed, for their marks.
class SharedNetSession
{
public:
    // What the journal and the window are to do after the server's events came in.
    class Update
    {
    public:
        bool changed = false;            // the net shown is no longer the shared net
        bool replace = false;            // built again from its start, else `events` follow what is shown
        QList<JournalEvent> events;
        JournalNet net;                  // the net as it now stands
        QList<SharedEvent> memberChanges;   // in the server's order, this station's own too
        QStringList problems;            // what was left out, and why
    };

    SharedNetSession(QString station, SharedNetReducer::RecordLookup recordOf);

    const QString &station() const { return station_; }
    // Opening a shared net with this station's running net: the events to open it with.
    // The net is shown as the others will build it (the returned update).
    QList<SharedEvent> open(const JournalNet &net, const QDateTime &now, Update *update);
    // A joining station's own entries (SharedNetOpening::broughtIn), to send after the
    // shared net's; they show when the shared net first comes in.
    QList<SharedEvent> bringIn(const QList<JournalEvent> &entries);
    // An event of this station's own, to send; nothing for what is no part of a shared net,
    // and nothing for an event no server could take (`refused` then says why; it stays
    // this station's own and is never applied over the shared net).
    std::optional<SharedEvent> local(const JournalEvent &event, QString *refused = nullptr);
    // Events this station sent before a crash that the server may never have had: they
    // count as this station's own and unconfirmed, to be sent again.
    void resume(const QList<SharedEvent> &unconfirmed);
    SharedEvent localMember(const MemberSyncChange &change);
    // The server's events: keeps the net's, gives back the member changes (which the
    // member file takes before update() reads the net against it).
    QList<SharedEvent> take(const QList<SharedEvent> &events);
    // The net in the server's order, against what the station shows.
    Update update();
    // take() and update() together.
    Update receive(const QList<SharedEvent> &events);

    bool isOwn(const SharedEvent &event) const;
    int unconfirmedCount() const { return int(pending_.size()); }
    // The ids of this station's events the server confirmed since last asked.
    QStringList takeConfirmed();
    // The stations-list lines (from 1) an unconfirmed entry of this station's made or changed.
    const QList<int> &pendingLines() const { return pendingLines_; }

private:
    SharedEvent wrap(const QString &kind, const QString &subject, const QByteArray &body);
    void addPending(const SharedEvent &event);
    SharedNetReducer reduce() const;
    Update follow(const SharedNetReducer &reduced);
    void followPendingLines(const JournalEvent &event, qsizetype linesBefore);
    QList<int> findPendingLines(const JournalNet &shown) const;

    QString station_;
    QString idPrefix_;
    QSet<QString> ownPrefixes_;      // this run's, and a run's before a crash
    qint64 counter_ = 0;
    SharedNetReducer::RecordLookup recordOf_;
    QList<SharedEvent> confirmed_;   // the server's order
    QList<SharedEvent> pending_;     // this station's, not yet back from the server
    QSet<QString> pendingIds_;
    QStringList confirmedOwn_;
    QList<int> pendingLines_;
    QSet<QString> seen_;
    QSet<QString> told_;             // problems already told: the net is built anew at every change
    QList<JournalEvent> shown_;      // what the journal and the window hold
    JournalNet mirror_;              // the net those events build
};
