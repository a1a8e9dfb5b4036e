#pragma once

#include "FaultProxy.h"
#include "history/HistoryLocation.h"
#include "journal/JournalNet.h"
#include "sharing/SharedNetLink.h"
#include "sharing/SharedNetSession.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// One station of a shared net as its window keeps it, without the window: its own link
// to the server through a fault proxy of its own, the real session, and the net its journal
// holds, changed at once by its own entries and then by the session's updates (as
// NetSharingParts::follow and NetJournal::adopt do). What the window would warn of is
// collected.
class SimulatedStation : public QObject
{
public:
    // `records`: this station's member file, the record of each member's call.
    SimulatedStation(HistoryLocation server, const QString &name, QHash<QString, int> records);
    ~SimulatedStation() override;

    const QString &name() const { return name_; }
    int recordOf(const QString &call) const { return records_.value(call); }

    // The station's own net begins, as a window's journal starts one.
    void start(const QString &netControlCaption);
    // Shares the net this station shows; false when the server did not open it in time.
    bool open(const QString &netName, qint64 *netId, int timeoutMs);
    bool join(qint64 netId, int timeoutMs);
    // An entry made here: recorded (with the time now) and sent, as the journal's
    // recorded() reaches NetSharingParts::onRecorded. False when the station's own net
    // would not take it (the window would not have made it).
    bool enter(JournalEvent event);

    // Whether every entry made here is on the server and every event there has come back.
    bool isQuiet(qint64 serverLast) const;
    qint64 lastSequence() const { return lastSequence_; }
    bool isOnline() const { return online_; }

    FaultProxy proxy;
    std::unique_ptr<SharedNetLink> link;
    SharedNetSession session;
    JournalNet net;                  // as the station's journal and window hold it
    QStringList sentIds;             // every event this station handed to its link
    QStringList problems;            // told by the session and the link (a crossing entry left out)
    QStringList failures;            // updates the station's own net could not follow
    // Told after each update the station followed (for timing what another station entered).
    std::function<void(const SharedNetSession::Update &)> updated;

private:
    void follow(const SharedNetSession::Update &update);
    void received(const QList<SharedEvent> &events);

    QString name_;
    QHash<QString, int> records_;
    qint64 lastSequence_ = 0;
    bool online_ = true;
};
