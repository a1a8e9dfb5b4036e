#include "FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// open() takes its mode through "...", which a function pointer cannot name.
int openFile(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

} // namespace

const FileSystemCalls &FileSystemCalls::system()
{
    static const FileSystemCalls calls{openFile, ::write, ::fchmod, ::fsync, ::close, ::rename};
    return calls;
}
