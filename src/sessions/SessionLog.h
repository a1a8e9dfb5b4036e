#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDate;

// One net as its session log keeps it: the date it was written and the stations-list
// lines in list order, each beginning with a space as listed. The file holds the number
// of lines, the date, then the lines, in Windows-1252 with CR LF after every line; the
// number is always the count of lines that follow, so a log never disagrees with itself.
class SessionLog
{
public:
    // No line of a log is longer; station lines are under fifty characters.
    static constexpr int MaxLineLength = 255;
    // A log of a full member file is some twenty kilobytes.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    QString date;
    QStringList stations;

    QByteArray toBytes() const;

    // The date line as logs write it, month/day/four-digit year ("12/11/2026").
    static QString dateText(const QDate &date);
};
