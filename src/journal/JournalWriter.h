#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Writes a journal file on a thread of its own, so that the thread handing it bytes never
// waits for the disk. It first puts the file in place whole (the initial bytes go to a
// temporary file that is synced and renamed over the journal), then appends whatever
// append() hands it, syncing the data to disk after every batch: bytes handed over while
// a sync runs, or in the moment after it, go out together in the next one. A failed
// write or sync stops it for good,
// because a journal with a gap would restore a net that never was; the failure is told
// once, from the writing thread. It deletes no file but its own new one that failed
// before it was put in place.
class JournalWriter
{
public:
    using FailureHandler = std::function<void(const QString &reason)>;

    JournalWriter(QString path, QByteArray initial, FailureHandler onFailure);
    // Takes over from `predecessor`, which first writes what it was handed and stops: its
    // file is in place before this one's is put over it, never after.
    JournalWriter(QString path, QByteArray initial, FailureHandler onFailure, std::unique_ptr<JournalWriter> predecessor);
    ~JournalWriter();   // writes and syncs what was handed over, then stops
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // Hands bytes over and returns at once.
    void append(const QByteArray &bytes);
    // Waits until everything handed over so far is on disk, which the writer then writes
    // at once; false after a failure or when the time ran out first.
    bool waitUntilDurable(int timeoutMs);
    bool hasFailed() const;

private:
    void run();
    void gather();
    QString create(const QByteArray &firstBatch);
    QString writeAndSync(const QByteArray &bytes);
    void fail(const QString &reason);

    const QString path_;
    const FailureHandler onFailure_;
    std::unique_ptr<JournalWriter> predecessor_;   // the writing thread's, until it starts
    int fd_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable synced_;
    std::condition_variable hurry_;
    QByteArray pending_;
    qint64 handedOver_ = 0;
    qint64 durable_ = 0;
    bool stopping_ = false;
    bool hurried_ = false;   // a caller waits for the disk: no gathering before the next write
    bool failed_ = false;
    std::thread thread_;
};
