#pragma once

#include <QSqlDatabase>

#include <condition_variable>
#include <mutex>
#include <thread>

// Puts a time limit on calls to a PostgreSQL server made through Qt's driver, which waits
// as long as the network lets it: a server or a link that stops answering with its
// connection held open would hold the caller for minutes. A call still under way at its
// limit has its connection's socket shut down, so libpq returns at once with an error,
// as for a dropped connection; the caller closes the connection and connects anew.
// When the program ends, stopAll() shuts the call under way, and any later one, at once.
class ServerWatchdog
{
public:
    ServerWatchdog();
    ~ServerWatchdog();
    ServerWatchdog(const ServerWatchdog &) = delete;
    ServerWatchdog &operator=(const ServerWatchdog &) = delete;

    // Watches the calls made through `db` while it lives; none for a connection that is
    // not open or not PostgreSQL's. Close the connection only after the call is gone
    // (or after disarm()): the socket number is free for reuse once it is closed.
    class Call
    {
    public:
        Call(ServerWatchdog &watchdog, const QSqlDatabase &db, int limitMs);
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        ServerWatchdog &watchdog_;
    };

    // Watches the calls made through `db` from now until disarm() (or the next Call):
    // for calls that begin where no Call can be placed.
    void watchFrom(const QSqlDatabase &db, int limitMs) { arm(socketOf(db), limitMs); }
    // Ends the watch of the current call, if any. Safe to call twice.
    void disarm();
    // Whether the last call watched was cut off at its limit (or by stopAll).
    bool cutOff() const;
    // As the connection is closed: no call watched, and none cut off.
    void forget();
    // From any thread: cuts the call under way now and every later one at once.
    void stopAll();

    // The socket of a PostgreSQL connection made by Qt's driver; -1 when there is none.
    static int socketOf(const QSqlDatabase &db);

private:
    void arm(int socket, int limitMs);
    void watch();
    void cutLocked();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int socket_ = -1;
    std::chrono::steady_clock::time_point deadline_;
    bool cutOff_ = false;
    bool stopping_ = false;   // stopAll() was called
    bool ending_ = false;     // the watchdog itself is being destroyed
    std::thread thread_;
};
