#include "FileWriteCounter.h"

#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

FileWriteCounter::FileWriteCounter(const QString &filePath)
    : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(QFileInfo(filePath).fileName().toLocal8Bit())
{
    const QByteArray folder = QFileInfo(filePath).absolutePath().toLocal8Bit();
    // Each rename's "moved from" stands between two "moved to" events, so that the kernel
    // does not fold two alike events of two writes into one.
    if (fd_ < 0 || inotify_add_watch(fd_, folder.constData(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        qFatal("cannot watch %s", folder.constData());
}

FileWriteCounter::~FileWriteCounter()
{
    close(fd_);
}

int FileWriteCounter::count()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        if (length <= 0)
            return count_;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && std::strcmp(event->name, name_.constData()) == 0)
                ++count_;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
