#pragma once

#include "HeldNets.h"
#include "HistoryLocation.h"
#include "HistoryNet.h"
#include "ServerWatchdog.h"

#include <QMap>
#include <QObject>

#include <functional>
#include <memory>

class HistoryDatabase;

// The history's side on its own thread: the database is opened, used and closed there
// only, and so are the nets still waiting to be written. A net the history has not taken
// is kept on disk too (the net's end before it is even tried), so that one the program
// ends without is written at a later start. On a server, each job has a time limit; a job
// cut off closes the connection, and the next job opens it anew.
class HistoryWorker : public QObject
{
public:
    // `heldFolder` keeps the nets waiting for the history; empty keeps them in memory only.
    HistoryWorker(HistoryLocation location, QString heldFolder);
    ~HistoryWorker() override;

    static constexpr int JobLimitMs = 30000;

    template <typename Result>
    Result runJob(const std::function<Result(HistoryDatabase &)> &job)
    {
        HistoryDatabase &db = database();
        Result result = [&] {
            const ServerWatchdog::Call call(watchdog_, connectionOf(db), JobLimitMs);
            return job(db);
        }();
        afterJob();
        return result;
    }

    // Writes the net and any held from before; the failure's message, or nothing.
    QString saveNet(HistoryDatabase &db, const HistoryNet &net, bool lastWrite);
    struct HeldWrite
    {
        QStringList damaged;   // held files set aside, one message each
        QString failure;       // why the held nets are still held
    };
    // At the start: writes the nets held on disk by an earlier run. Connects only when there are some.
    HeldWrite writeHeld();
    // The database, closed on this thread.
    void close();
    // The next job connects anew with it.
    void setPassword(const QString &password);
    // Called on this thread with the server's words when it wants a password it was not
    // given; once, until a password is set.
    void setOnPasswordRefused(std::function<void(const QString &)> told) { passwordRefused_ = std::move(told); }
    // From any thread, as the program ends: the call under way is cut, and every later one.
    void stop() { watchdog_.stopAll(); }

private:
    HistoryDatabase &database();
    static QSqlDatabase connectionOf(const HistoryDatabase &db);
    void afterJob();
    QString writeUnsaved(HistoryDatabase &db);

    HistoryLocation location_;
    std::unique_ptr<HistoryDatabase> database_;
    HeldNets held_;
    QMap<QString, HeldNets::Held> unsaved_;   // nets waiting for the database, by key
    QString runningNetKey_;                    // the net this program runs, once saved
    ServerWatchdog watchdog_;
    std::function<void(const QString &)> passwordRefused_;
    bool passwordRefusalTold_ = false;
};
