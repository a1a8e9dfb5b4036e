#pragma once

#include "HistoryLocation.h"
#include "HistoryNet.h"
#include "HistoryWorker.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

class HistoryDatabase;

// The net history, kept on a thread of its own so that no window ever waits for the
// database. Jobs run there one after another, in the order given; each answer comes back
// on the thread that asked. A net that could not be written is held, on disk as well, and
// written again with the next net saved, or at the next start if this run ends first
// (which also tells of a held file that is damaged). The service's end waits for the jobs already given, for at
// most EndLimitMs on a server (one that stops answering does not hold the program's end)
// and FileEndLimitMs for a SQLite file.
class HistoryService : public QObject
{
    Q_OBJECT
public:
    // `heldFolder` keeps the nets not yet written between runs (the program's is
    // HeldNets::defaultFolder()); without it they are kept in memory only.
    explicit HistoryService(HistoryLocation location, QObject *parent = nullptr);
    HistoryService(HistoryLocation location, const QString &heldFolder, QObject *parent = nullptr);
    ~HistoryService() override;

    static constexpr int EndLimitMs = 1500;
    // A file on this computer's own disk: its last write (the net's end) is waited for longer.
    static constexpr int FileEndLimitMs = 10000;

    const HistoryLocation &location() const { return location_; }
    // The password for the rest of the run (typed by the operator; never stored): the
    // jobs after it connect with it, and so does a shared net made from location().
    void setPassword(const QString &password);

    // Runs `job` on the history's thread, then `done` with its result on this object's
    // thread (unless this object is gone by then).
    template <typename Result>
    void run(std::function<Result(HistoryDatabase &)> job, std::function<void(Result)> done)
    {
        ++pending_;
        QPointer<HistoryService> self(this);
        // Only the worker is used on its thread: a thread let go at the end outlives this.
        HistoryWorker *worker = worker_;
        QMetaObject::invokeMethod(worker_, [worker, self, job = std::move(job), done = std::move(done)] {
            Result result = worker->runJob(job);
            QMetaObject::invokeMethod(self, [self, done, result = std::move(result)] {
                if (self) {
                    --self->pending_;
                    if (done)
                        done(result);
                }
            });
        });
    }

    // Writes the net (replacing its earlier copy). `lastWrite` for a net that has ended.
    void saveNet(const HistoryNet &net, bool lastWrite = false);
    // Waits for every job given so far; false when they did not end within the time.
    bool waitForIdle(int timeoutMs);

signals:
    // A net could not be written: the message names the database and what failed. Told
    // once until a write succeeds again, and again whenever a net could not be kept on disk either.
    void writeFailed(const QString &message);
    // The server wants a password it was not given (or refused the one given): its words.
    // Told once until setPassword().
    void passwordWanted(const QString &serverWords);
    // A password was given for the run: what failed without it may be asked again.
    void passwordChanged();

private:
    void writeHeld();
    void tellWrite(const QString &failure);

    HistoryLocation location_;
    QThread *thread_;                  // let go unfreed if it outlasts the end's limit
    HistoryWorker *worker_ = nullptr;  // lives on thread_
    int pending_ = 0;
    bool failureTold_ = false;
};
