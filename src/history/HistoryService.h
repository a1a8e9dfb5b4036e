#pragma once

#include "HistoryLocation.h"
#include "HistoryNet.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

class HistoryDatabase;

// The net history, kept on a thread of its own so that no window ever waits for the
// database. Jobs run there one after another, in the order given; each answer comes back
// on the thread that asked. A net that could not be written is held and written again
// with the next net saved. The service's end waits for the jobs already given.
class HistoryService : public QObject
{
    Q_OBJECT
public:
    explicit HistoryService(HistoryLocation location, QObject *parent = nullptr);
    ~HistoryService() override;

    const HistoryLocation &location() const { return location_; }

    // Runs `job` on the history's thread, then `done` with its result on this object's
    // thread (unless this object is gone by then).
    template <typename Result>
    void run(std::function<Result(HistoryDatabase &)> job, std::function<void(Result)> done)
    {
        ++pending_;
        QPointer<HistoryService> self(this);
        QMetaObject::invokeMethod(worker_, [this, self, job = std::move(job), done = std::move(done)] {
            Result result = job(database());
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
    // once until a write succeeds again.
    void writeFailed(const QString &message);

private:
    HistoryDatabase &database();

    HistoryLocation location_;
    QThread thread_;
    QObject *worker_ = nullptr;                   // lives on thread_
    std::unique_ptr<HistoryDatabase> database_;   // made and used on thread_ only
    QMap<QString, HistoryNet> unsaved_;           // thread_ only: nets waiting for the database
    int pending_ = 0;
    bool failureTold_ = false;
};
