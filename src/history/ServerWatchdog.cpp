#include "ServerWatchdog.h"

#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>

#include <sys/socket.h>

ServerWatchdog::ServerWatchdog() : thread_(&ServerWatchdog::watch, this) {}

ServerWatchdog::~ServerWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

ServerWatchdog::Call::Call(ServerWatchdog &watchdog, const QSqlDatabase &db, int limitMs) : watchdog_(watchdog)
{
    watchdog_.arm(socketOf(db), limitMs);
}

ServerWatchdog::Call::~Call()
{
    watchdog_.disarm();
}

int ServerWatchdog::socketOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return -1;
    // Qt's documented way to libpq's connection behind its driver. libpq is already
    // loaded by the driver, so looking up PQsocket loads nothing new.
    const QVariant handle = db.driver()->handle();
    // The type's name is libpq's struct tag, as Qt's driver declares it.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    using SocketOf = int (*)(const void *);
    static const auto pqSocket = reinterpret_cast<SocketOf>(QLibrary::resolve(QStringLiteral("pq"), 5, "PQsocket"));
    const void *connection = *static_cast<void *const *>(handle.constData());
    return pqSocket && connection ? pqSocket(connection) : -1;
}

void ServerWatchdog::arm(int socket, int limitMs)
{
    {
        const std::lock_guard lock(mutex_);
        socket_ = socket;
        cutOff_ = false;
        // Nothing to watch (a SQLite file): the watching thread need not wake.
        if (socket < 0)
            return;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        if (stopping_) {
            cutLocked();
            return;
        }
    }
    changed_.notify_one();
}

void ServerWatchdog::disarm()
{
    const std::lock_guard lock(mutex_);
    socket_ = -1;
}

void ServerWatchdog::forget()
{
    const std::lock_guard lock(mutex_);
    socket_ = -1;
    cutOff_ = false;
}

bool ServerWatchdog::cutOff() const
{
    const std::lock_guard lock(mutex_);
    return cutOff_;
}

void ServerWatchdog::stopAll()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        cutLocked();
    }
    changed_.notify_one();
}

// Under the lock, so the caller cannot close the socket (and free its number) meanwhile.
void ServerWatchdog::cutLocked()
{
    if (socket_ < 0)
        return;
    ::shutdown(socket_, SHUT_RDWR);
    socket_ = -1;
    cutOff_ = true;
}

void ServerWatchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (socket_ < 0) {
            changed_.wait(lock);
        } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && socket_ >= 0
                   && std::chrono::steady_clock::now() >= deadline_) {
            cutLocked();
        }
    }
}
