#pragma once

#include "SharedEvent.h"
#include "SharedNetInfo.h"
#include "history/HistoryLocation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

class SharedNetWorker;

// This station's link to a shared net on the club's PostgreSQL server. Every database
// call runs on the link's own thread, so no window waits for the network; answers come
// back as signals on the thread that made the link.
//
// Events handed to send() are kept until the server has them: while the server cannot be
// reached they wait, and once it answers again they go out in the order given (the server
// knows a resent event by its id and keeps it once). The link is woken by the server's
// notification when any station adds an event, and also looks on its own every second, so
// a lost notification or a dropped connection is found out; it then tries again, after a
// second and then every one and a half seconds, and says so through onlineChanged. Every call to the
// server has a time limit, so a link that stops passing anything is told within 20 s.
// The link's end waits at most EndLimitMs, whatever the server does. received() gives the net's events in the
// server's order, each once, including this station's own.
class SharedNetLink : public QObject
{
    Q_OBJECT
public:
    // `station` names this station in the server's rows (its operator's call and a short id).
    SharedNetLink(HistoryLocation server, QString station, QObject *parent = nullptr);
    ~SharedNetLink() override;

    static constexpr int EndLimitMs = 1000;

    const QString &station() const { return station_; }

    // Lists the nets not yet closed, the most recent first (netsListed).
    void listNets();
    // Opens a new shared net under `name` with this station as net control, its first
    // events `opening` (opened, or openFailed).
    void openNew(const QString &name, const QList<SharedEvent> &opening);
    // Joins net `id`: every event from its first is received (opened, or openFailed).
    void join(qint64 id);
    // Goes back into net `net` this station was in before a crash, without asking the
    // server first: opened at once, and everything from the net's first event is received
    // once the server answers, however long it is away.
    void resume(const SharedNetInfo &net);
    // Hands one event over; it reaches the server as soon as it can.
    void send(const SharedEvent &event);
    // This station takes net control of the joined net (netControlChanged at every station).
    void takeOver();
    // Marks the joined net closed, so it is no longer listed.
    void closeNet();
    // Waits until every event handed over has reached the server; false when the time ran out.
    bool waitUntilSent(int timeoutMs);

signals:
    void netsListed(const QList<SharedNetInfo> &nets, const QString &error);
    void opened(const SharedNetInfo &net);
    void openFailed(const QString &reason);
    // Events after the last one given, in the server's order.
    void received(const QList<SharedEvent> &events);
    // A row of the server's table that is no well-formed event: left out, and said why.
    void rejected(const QString &reason);
    // Whether the server answers; `reason` says what failed when it does not.
    void onlineChanged(bool online, const QString &reason);
    void netControlChanged(const QString &station);

private:
    QString station_;
    QThread *thread_;           // let go unfreed if it outlasts the end's limit
    SharedNetWorker *worker_;   // lives on thread_
};
