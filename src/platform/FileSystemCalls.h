#pragma once

#include <sys/types.h>

// The system calls a file is written through. Code that writes takes them as a value, so
// a test can put in calls that fail where it wants; system() gives the real ones.
class FileSystemCalls
{
public:
    int (*open)(const char *path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void *data, size_t size);
    int (*fchmod)(int fd, mode_t mode);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char *from, const char *to);

    static const FileSystemCalls &system();
};
