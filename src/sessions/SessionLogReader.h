#pragma once

#include "SessionLog.h"

#include <QByteArray>
#include <QString>

// What reading a session log found. A log whose count exceeds its station lines comes
// back with the lines it has; lines past the count are left unread and counted.
class SessionLogReading
{
public:
    SessionLog log;
    qint64 declaredCount = 0;   // the number on the first line
    int unreadLines = 0;        // station lines past that number
    QString error;              // why the bytes are no session log; empty when read

    bool ok() const { return error.isEmpty(); }
    // The log's lines match its count.
    bool complete() const { return ok() && log.stations.size() == declaredCount && unreadLines == 0; }
};

// Reads the count, the date and then the station lines, never past the end of the bytes.
// Bytes that are empty, too long, not text, with overlong lines, without a count or a
// date, are refused with a reason fit to show the operator. Lines may end in CR LF, LF
// or CR; each station line comes back with exactly one leading space; blank lines name
// no station and are skipped.
SessionLogReading readSessionLog(const QByteArray &bytes);
// The reason a file of `size` bytes, past the longest log, is refused.
QString tooLongForALog(qint64 size);
