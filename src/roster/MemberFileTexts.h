#pragma once

#include <QString>

class QFileDevice;

// The words about the member file. Every text names the file by its full path, in
// double quotes, so the operator can find its folder; the status line keeps a quoted
// path as it stands (folder names are case-sensitive).
namespace MemberFileTexts {

QString quotedPath(const QString &path);
// "Cannot open the member file "…": " and the system's reason.
QString failure(const QString &what, const QString &path, const QFileDevice &file);
// A write that stored fewer bytes than asked: most often a full disk.
QString shortWrite(const QString &path, qint64 written, qint64 wanted);
// A sync to the disk that failed; the system's reason is read from errno.
QString syncFailed(const QString &path);
QString notRegularFile(const QString &path);
QString notRead(const QString &path);
// Why no record is written to a file whose length is not a whole number of records.
QString damagedFileHeld(const QString &path);
// Why no record is written after a failed write could not be taken back.
QString undoFailed(const QString &reason, const QString &path);
// The question at load about a file whose length is not a whole number of records.
QString damagedFileQuestion(const QString &path, qint64 size);

} // namespace MemberFileTexts
