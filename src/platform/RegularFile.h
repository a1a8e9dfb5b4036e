#pragma once

#include <QString>

class QFile;

// Reading a file without hanging on something that only stands in a file's place: a
// named pipe opened for reading waits for a writer, and a device may never end. The name
// is opened without waiting (links followed, as the user may have made them) and what was
// opened is looked at, not the name, so nothing can be swapped in between.
namespace RegularFile {

// Opens `file` (its fileName()) for reading. Empty text on success; otherwise the file
// is left closed and the reason comes back in words, notRegular() for a folder, a pipe
// or a device.
QString openForReading(QFile &file);
// True when something other than a regular file stands at `path`; false for a regular
// file, for nothing, and for what cannot be opened (which cannot be waited on either).
bool isOtherThanRegular(const QString &path);
QString notRegular(const QString &path);

} // namespace RegularFile
