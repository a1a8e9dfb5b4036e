#include "SessionLog.h"

#include "roster/Windows1252.h"

#include <QDate>

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A line break or other control character inside a member's text would split the line
// or make the log unreadable; it is written as a space.
QString plainLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c != u'\t' && c.category() == QChar::Other_Control)
            c = u' ';
    }
    return line;
}

} // namespace

QByteArray SessionLog::toBytes() const
{
    QByteArray bytes = QByteArray::number(stations.size()) + LineEnd;
    bytes += Windows1252::encode(plainLine(date)) + LineEnd;
    for (const QString &station : stations)
        bytes += Windows1252::encode(plainLine(station)) + LineEnd;
    return bytes;
}

QString SessionLog::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("M/d/yyyy"));
}
