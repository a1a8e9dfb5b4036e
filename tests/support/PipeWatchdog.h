#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe for a test that can never hang it. Made at `path` by mkfifo; once
// `patienceMs` have passed, the watchdog keeps opening the pipe from the other end
// without waiting, so whoever blocks on it (a reader waiting for a writer or the other
// way round) is let go, and notes that it had to.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &path, int patienceMs = 2000);
    ~PipeWatchdog();
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    bool made() const { return made_; }
    // Something waited on the pipe for longer than the patience.
    bool hadToLetGo() const { return letGo_; }

private:
    bool made_ = false;
    std::atomic<bool> letGo_{false};
    std::jthread thread_;
};
