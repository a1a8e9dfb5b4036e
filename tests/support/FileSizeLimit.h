#pragma once

#include <sys/resource.h>

// While it lives, a file this process writes may not grow past `bytes` (as after
// ulimit -f). What a write past the limit does is the program's business: it ends the
// process unless SIGXFSZ is ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
};
