/*
 * Makes a named pipe and runs a jthread that first sleeps out the patience in 10 ms steps. It then
 * knocks every 20 ms, opening both ends without blocking, which releases anyone stuck in open() or
 * read(). It sets the shared atomic flag whenever it finds someone at the other end. Destroying
 * the object stops and joins the thread.
 */
#include "PipeWatchdog.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the pipe for writing and for reading without waiting; either end that finds
// someone at the other is noted before that one is let go.
void knock(const QByteArray &name, std::atomic<bool> &letGo)
{
    // A non-blocking open for writing succeeds only when some reader has the pipe open, so success
    // proves a reader was waiting.
    if (const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
        letGo = true;
        ::close(writer);
    }
    // A non-blocking open for reading always succeeds and releases a writer blocked in open();
    // only bytes actually read count as evidence that a writer was there.
    if (const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); reader >= 0) {
        char drain[4096];
        // Five reads 10 ms apart give a writer that was just released about 50 ms to write.
        for (int i = 0; i < 5; ++i) {
            if (::read(reader, drain, sizeof drain) > 0)
                letGo = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(reader);
    }
}

} // namespace

PipeWatchdog::PipeWatchdog(const QString &path, int patienceMs)
{
    const QByteArray name = QFile::encodeName(path);
    made_ = ::mkfifo(name.constData(), 0600) == 0;
    // The thread captures this, so it must end before the other members go.
    thread_ = std::jthread([this, name, patienceMs](std::stop_token stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
        // Stop is checked every 10 ms, so a test that ends early does not wait out the patience.
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!stop.stop_requested()) {
            knock(name, letGo_);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

// thread_ is declared last, so it is destroyed first: the jthread's destructor requests a stop and
// joins before letGo_ is destroyed.
PipeWatchdog::~PipeWatchdog() = default;
