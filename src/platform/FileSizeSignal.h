#pragma once

// A file-size limit (ulimit -f) stops a write that passes it with SIGXFSZ, which ends the
// program. Ignored, the write fails with "File too large" instead, and the program tells it
// like a full disk.
namespace FileSizeSignal {

void ignore();

} // namespace FileSizeSignal
