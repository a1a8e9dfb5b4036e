#include "SessionLogFile.h"

#include "SessionLog.h"
#include "platform/RegularFile.h"
#include "platform/WholeFileWriter.h"

#include <QDir>
#include <QFile>

namespace SessionLogFile {

QString write(const QString &path, const SessionLog &log)
{
    return WholeFileWriter::write(path, log.toBytes());
}

SessionLogReading read(const QString &path)
{
    QFile file(path);
    if (const QString reason = RegularFile::openForReading(file); !reason.isEmpty()) {
        SessionLogReading failed;
        failed.error = reason;
        return failed;
    }
    // A file past the limit is not read at all; its reason gives its real size.
    if (const qint64 size = file.size(); size > SessionLog::MaxFileSize) {
        SessionLogReading failed;
        failed.error = tooLongForALog(size);
        return failed;
    }
    // One byte past the limit is enough to know a file that grew meanwhile is too long.
    return readSessionLog(file.read(SessionLog::MaxFileSize + 1));
}

QString ensureFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return {};
    return QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder));
}

} // namespace SessionLogFile
