#pragma once

#include "SharedEvent.h"
#include "SharedNetInfo.h"
#include "history/HistoryLocation.h"
#include "history/ServerWatchdog.h"

#include <QAtomicInteger>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QWaitCondition>

class QTimer;

// The shared net link's side on its own thread: it owns the connection to the server,
// made and used on that thread only, and the events not yet on the server. It looks for
// new events when notified and every second; a failed look closes the connection, and
// the next one (a second later, then every one and a half seconds) connects anew, sends what waited
// and reads what was missed. Each call to the server is cut off after CallLimitMs.
class SharedNetWorker : public QObject
{
    Q_OBJECT
public:
    SharedNetWorker(HistoryLocation server, QString station);
    ~SharedNetWorker() override;

    // These two may be called from any thread: the link counts each event it hands over,
    // and waits until the server has them all.
    void countHandedOver();
    bool waitUntilSent(int timeoutMs);
    // From any thread, as the link ends: the call under way is cut, and no other is made.
    void stop();

    static constexpr int CallLimitMs = 10000;

    // The rest run on the worker's thread.
    void start();
    void listNets();
    void openNew(const QString &name, const QList<SharedEvent> &opening);
    void join(qint64 id);
    void resume(const SharedNetInfo &net);
    void send(const SharedEvent &event);
    void takeOver();
    void closeNet();

signals:
    void netsListed(const QList<SharedNetInfo> &nets, const QString &error);
    void opened(const SharedNetInfo &net);
    void openFailed(const QString &reason);
    void received(const QList<SharedEvent> &events);
    void rejected(const QString &reason);
    void onlineChanged(bool online, const QString &reason);
    void netControlChanged(const QString &station);

private:
    struct Outgoing
    {
        qint64 net = 0;
        SharedEvent event;
    };

    QSqlDatabase database() const;
    bool connectToServer(QString *error);
    void closeConnection();
    // A time limit on the calls made while it lives.
    ServerWatchdog::Call limit();
    QString failure(const QString &what, const QString &reason) const;
    QString lost(const QString &what, const QString &reason);
    bool ensureConnected(QString *reason = nullptr);
    void checkConnection();
    bool commit(QString *error);

    void notified(const QString &channel, QSqlDriver::NotificationSource source, const QVariant &payload);
    void lookSoon();
    void look();
    bool sendOutbox();
    bool appendEvents(qint64 net, const QList<SharedEvent> &events, QString *error);
    bool carryOutWishes();
    bool readNetControl();
    bool fetch();
    bool fetchBatch(int *rows);
    void enter(const SharedNetInfo &net);
    void leave();
    void markSent(int count);

    HistoryLocation server_;
    QString station_;
    QString connectionName_;
    QTimer *timer_ = nullptr;
    ServerWatchdog watchdog_;
    QAtomicInteger<bool> stopping_ = false;
    QDeadlineTimer nextTry_ = QDeadlineTimer(0);   // while away, the next connection is tried no sooner
    int retryDelayMs_ = 0;
    bool connected_ = false;
    bool online_ = true;
    bool lookQueued_ = false;

    qint64 netId_ = 0;       // the joined net; 0 for none
    qint64 last_ = 0;        // the last sequence given or left out
    QString netControl_;     // as last told
    bool takeOverWanted_ = false;
    bool closeWanted_ = false;
    QList<Outgoing> outbox_;

    QMutex unsentLock_;
    QWaitCondition allSent_;
    int unsent_ = 0;         // handed over, not yet on the server
};
