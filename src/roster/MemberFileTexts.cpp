/*
 * Builds the operator-facing messages about the member file. Each message goes through quotedPath,
 * so a relative path shows as an absolute path in native separators, in double quotes. The callers
 * supply the verb phrase or the failure reason, and the system reason comes from the QFileDevice
 * or from errno.
 */
#include "MemberFileTexts.h"

#include "MemberRecord.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace MemberFileTexts {

QString quotedPath(const QString &path)
{
    // A relative path is resolved against the current folder: "members.dat" run from "/data" shows
    // as "/data/members.dat". On Windows the separators become backslashes.
    return QLatin1Char('"') + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + QLatin1Char('"');
}

QString failure(const QString &what, const QString &path, const QFileDevice &file)
{
    // what is the caller's phrase, for example "Cannot open the member file", and the device's
    // errorString follows the colon.
    return QStringLiteral("%1 %2: %3").arg(what, quotedPath(path), file.errorString());
}

QString shortWrite(const QString &path, qint64 written, qint64 wanted)
{
    // A failed write returns -1; it is clamped to 0, so the message never says "-1 of 46 bytes".
    return QStringLiteral("Cannot write the member file %1: only %2 of %3 bytes were written; the disk may be full")
        .arg(quotedPath(path)).arg(qMax<qint64>(written, 0)).arg(wanted);
}

QString syncFailed(const QString &path)
{
    // strerror reads errno when this runs, so this must be called before any other call can change
    // errno after the failed sync.
    return QStringLiteral("Cannot write the member file %1 to the disk: %2")
        .arg(quotedPath(path), QString::fromLocal8Bit(std::strerror(errno)));
}

QString notRegularFile(const QString &path)
{
    return QStringLiteral("The member file %1 is not a regular file (a folder, a pipe or a device stands in its place)")
        .arg(quotedPath(path));
}

QString notRead(const QString &path)
{
    return QStringLiteral("The member file %1 was not read, so nothing is written to it").arg(quotedPath(path));
}

QString damagedFileHeld(const QString &path)
{
    return QStringLiteral("The member file %1 looks damaged, so nothing is written to it").arg(quotedPath(path));
}

QString undoFailed(const QString &reason, const QString &path)
{
    // The text adds a full stop after the reason, so the reason is passed without one.
    return QStringLiteral("%1. The file could not be put back as it was and may be damaged: nothing more is written "
                          "to %2 until the program is started again")
        .arg(reason, quotedPath(path));
}

QString damagedFileQuestion(const QString &path, qint64 size)
{
    // Integer division rounds down to whole records. For a 100-byte file, 100 / 46 is 2, so below
    // is 92 and the message offers 92 or 138 bytes.
    const qint64 below = size / MemberRecord::Size * MemberRecord::Size;
    return QStringLiteral("The member file %1 looks damaged: it is %2 bytes long, which is not a whole number of "
                          "%3-byte records (a whole file would be %4 or %5 bytes). Another program may have "
                          "changed it, for example a text editor that put a line break after every record.\n\n"
                          "The members are read as the file stands, so some may come up NOT FOUND.\n\n"
                          "Write to the file anyway? A write could spread the damage. With No the file is left "
                          "as it is: members can be checked in, but none is added, changed or deleted until the "
                          "file is mended and the program started again.")
        .arg(quotedPath(path))
        .arg(size)
        .arg(MemberRecord::Size)
        .arg(below)
        .arg(below + MemberRecord::Size);
}

} // namespace MemberFileTexts
