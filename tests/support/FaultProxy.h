#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A TCP proxy on loopback between a program and a server, for faults a network makes:
// it passes bytes (after a delay, if set), freezes (holds every connection open and
// passes nothing, new connections included), resets every connection, or refuses new
// ones. It runs on a thread of its own, so a test blocked in a call still sees it work.
class FaultProxy
{
public:
    explicit FaultProxy(quint16 targetPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy &) = delete;
    FaultProxy &operator=(const FaultProxy &) = delete;

    // The port to connect to instead of the server's; 0 when the proxy could not listen.
    quint16 port() const { return port_; }

    void pass();
    void freeze();
    // Ends every connection with a reset, as a link torn down mid-call; then passes.
    void reset();
    // New connections are refused (the port is closed) until pass().
    void refuse();
    // Each byte reaches the other side this long after it came (each way).
    void setDelay(int ms);

    int connectionCount() const { return connections_.load(); }

private:
    enum class Mode { Pass, Freeze, Refuse };
    struct Link;
    struct Chunk;

    void run();
    bool listen();
    void wake();
    void applyNow();

    const quint16 targetPort_;
    quint16 port_ = 0;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::mutex mutex_;
    Mode mode_ = Mode::Pass;
    int delayMs_ = 0;
    bool resetWanted_ = false;
    bool ending_ = false;
    quint64 changesWanted_ = 0;
    quint64 changesTaken_ = 0;
    std::condition_variable changesApplied_;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};
