#include "JournalWriter.h"

#include "platform/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// After a write the writer waits this long for more before it sleeps, so that entries
// handed over in a quick run (a burst of check-ins, a restored net) go out in one write
// and one sync. A sync per entry would take the processor from the window's thread.
constexpr auto GatherTime = std::chrono::milliseconds(5);

QString systemReason(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool syncData(int fd)
{
    int result;
    do {
        result = ::fdatasync(fd);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

// The rename of a new file lasts only once its folder's entry is on disk.
bool syncFolder(const QString &path)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

} // namespace

JournalWriter::JournalWriter(QString path, QByteArray initial, FailureHandler onFailure)
    : JournalWriter(std::move(path), std::move(initial), std::move(onFailure), nullptr)
{
}

JournalWriter::JournalWriter(QString path, QByteArray initial, FailureHandler onFailure,
                             std::unique_ptr<JournalWriter> predecessor)
    : path_(std::move(path)), onFailure_(std::move(onFailure)), predecessor_(std::move(predecessor)),
      pending_(std::move(initial))
{
    handedOver_ = pending_.size();
    thread_ = std::thread(&JournalWriter::run, this);
}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    hurry_.notify_one();
    thread_.join();
    if (fd_ >= 0)
        ::close(fd_);
}

void JournalWriter::append(const QByteArray &bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (failed_ || stopping_)
            return;
        pending_.append(bytes);
        handedOver_ += bytes.size();
    }
    wake_.notify_one();
}

bool JournalWriter::waitUntilDurable(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    const qint64 target = handedOver_;
    hurried_ = true;
    hurry_.notify_one();
    return synced_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return failed_ || durable_ >= target; })
           && !failed_;
}

bool JournalWriter::hasFailed() const
{
    std::lock_guard lock(mutex_);
    return failed_;
}

void JournalWriter::run()
{
    predecessor_.reset();
    for (;;) {
        QByteArray batch;
        qint64 upTo = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !pending_.isEmpty() || stopping_; });
            if (pending_.isEmpty())
                return;
            batch.swap(pending_);
            upTo = handedOver_;
            hurried_ = false;
        }
        const QString reason = fd_ < 0 ? create(batch) : writeAndSync(batch);
        if (!reason.isEmpty()) {
            fail(reason);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            durable_ = upTo;
        }
        synced_.notify_all();
        gather();
    }
}

void JournalWriter::gather()
{
    // Bytes handed over meanwhile wake nobody: append() signals the sleeping writer's
    // condition, not this one.
    std::unique_lock lock(mutex_);
    hurry_.wait_for(lock, GatherTime, [this] { return stopping_ || hurried_; });
}

QString JournalWriter::create(const QByteArray &firstBatch)
{
    // The first batch (the header and what came before the thread ran) is synced before
    // the rename, so the journal's name never stands for a file without its header. The
    // new file gets a name no file has and is never opened through a link planted there.
    QString temporary;
    fd_ = WholeFileWriter::createTemporary(path_, 0600, temporary);
    if (fd_ < 0)
        return systemReason(QStringLiteral("Cannot create the journal"), path_);
    const auto discard = [&temporary](const QString &reason) {
        ::unlink(QFile::encodeName(temporary).constData());
        return reason;
    };
    if (QString reason = writeAndSync(firstBatch); !reason.isEmpty())
        return discard(reason);
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path_).constData()) != 0)
        return discard(systemReason(QStringLiteral("Cannot put the journal in place"), path_));
    if (!syncFolder(path_))
        return systemReason(QStringLiteral("Cannot write the journal's folder"), path_);
    return {};
}

QString JournalWriter::writeAndSync(const QByteArray &bytes)
{
    if (!writeAll(fd_, bytes) || !syncData(fd_))
        return systemReason(QStringLiteral("Cannot write the journal"), path_);
    return {};
}

void JournalWriter::fail(const QString &reason)
{
    {
        std::lock_guard lock(mutex_);
        failed_ = true;
        pending_.clear();
    }
    synced_.notify_all();
    if (onFailure_)
        onFailure_(reason);
}
