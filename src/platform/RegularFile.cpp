#include "RegularFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// A descriptor of what stands at `path`, opened without waiting; -1 with errno set.
int openWithoutWaiting(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

bool isRegular(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

QString notRegular(const QString &path)
{
    return QStringLiteral("%1 is not a regular file (a folder, a pipe or a device stands in its place).")
        .arg(QDir::toNativeSeparators(path));
}

QString openForReading(QFile &file)
{
    const int fd = openWithoutWaiting(file.fileName());
    if (fd < 0) {
        return QStringLiteral("Cannot open %1: %2")
            .arg(QDir::toNativeSeparators(file.fileName()), QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!isRegular(fd)) {
        ::close(fd);
        return notRegular(file.fileName());
    }
    // A regular file never makes a read wait; the descriptor goes on as an ordinary one.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

bool isOtherThanRegular(const QString &path)
{
    const int fd = openWithoutWaiting(path);
    if (fd < 0)
        return false;
    const bool regular = isRegular(fd);
    ::close(fd);
    return !regular;
}

} // namespace RegularFile
