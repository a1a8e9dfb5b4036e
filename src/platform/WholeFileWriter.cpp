#include "WholeFileWriter.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFileWriter {

namespace {

QString reason(const QString &what, const QString &path, int error)
{
    return what.arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ")
        + QString::fromLocal8Bit(std::strerror(error));
}

// The file a link at `path` leads to, however many links deep; `path` itself otherwise.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString randomLetters(int count)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return text;
}

bool writeAll(int fd, const QByteArray &bytes, const FileSystemCalls &calls)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // Taking nothing, the loop would go on for ever.
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool sync(int fd, const FileSystemCalls &calls)
{
    int result;
    do {
        result = calls.fsync(fd);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

// Removes the new file after a failure and hands the reason on.
QString discard(const QString &temporary, const QString &why)
{
    ::unlink(QFile::encodeName(temporary).constData());
    return why;
}

// Writes the bytes into the new file, keeps the old file's permissions, syncs and closes.
// Returns 0, or the errno of the first failure.
int fill(int fd, const QByteArray &bytes, const struct stat *old, const FileSystemCalls &calls)
{
    const bool filled = (!old || calls.fchmod(fd, old->st_mode & 07777) == 0) && writeAll(fd, bytes, calls)
                        && sync(fd, calls);
    const int error = filled ? 0 : errno;
    // Closed even after a failure; a close that fails is a failure of its own.
    if (calls.close(fd) != 0 && filled)
        return errno;
    return error;
}

} // namespace

int createTemporary(const QString &target, mode_t mode, QString &created, const FileSystemCalls &calls)
{
    const QFileInfo info(target);
    // Kept short enough that the name stays within a file name's limit.
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName().left(100) + QLatin1Char('.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = stem + randomLetters(6) + QStringLiteral(".tmp");
        const int fd = calls.open(QFile::encodeName(candidate).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

QString write(const QString &path, const QByteArray &bytes, const FileSystemCalls &calls)
{
    const QString target = followLinks(path);
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return RegularFile::notRegular(target);

    QString temporary;
    // Until it has the old file's permissions, the new file is the owner's alone.
    const int fd = createTemporary(target, exists ? 0600 : 0666, temporary, calls);
    if (fd < 0)
        return reason(QStringLiteral("Cannot create a new file beside %1"), target, errno);
    if (const int error = fill(fd, bytes, exists ? &old : nullptr, calls); error != 0)
        return discard(temporary, reason(QStringLiteral("Cannot write %1"), target, error));

    // The folder is opened before the rename, so that only its sync can fail afterwards.
    const QString folderPath = QFileInfo(target).absolutePath();
    const int folder = calls.open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0)
        return discard(temporary, reason(QStringLiteral("Cannot open the folder of %1"), target, errno));
    if (calls.rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = reason(QStringLiteral("Cannot put %1 in place"), target, errno);
        calls.close(folder);
        return discard(temporary, why);
    }
    // The rename lasts through a power cut only once the folder's entry is on disk.
    const bool synced = sync(folder, calls);
    const int error = errno;
    const bool closed = calls.close(folder) == 0;
    if (!synced || !closed)
        return reason(QStringLiteral("Cannot write the folder of %1"), target, synced ? errno : error);
    return {};
}

} // namespace WholeFileWriter
