#pragma once

#include "SessionLogReader.h"

#include <QString>

class SessionLog;

// Session logs on disk. A log is written whole or not at all (WholeFileWriter), so a
// failed save (an unwritable folder, a full disk, a file-size limit) leaves the earlier
// log as it was. Each function returns the reason of a failure, in words for the
// operator, and empty text on success.
namespace SessionLogFile {

QString write(const QString &path, const SessionLog &log);
// Reads at most a little more than a log can hold, so a huge file costs nothing; a
// named pipe, a folder or a device is refused without waiting on it.
SessionLogReading read(const QString &path);
// Creates the folder, and the folders above it, unless it exists.
QString ensureFolder(const QString &folder);

} // namespace SessionLogFile
