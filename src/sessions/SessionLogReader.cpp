#include "SessionLogReader.h"

#include "roster/Windows1252.h"

#include <QRegularExpression>

namespace {

SessionLogReading refused(const QString &reason)
{
    SessionLogReading reading;
    reading.error = reason;
    return reading;
}

QStringList splitLines(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    // The break after the last line opens no line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

bool isText(const QString &line)
{
    for (QChar c : line) {
        if (c != u'\t' && c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString tooLong(qsizetype lineNumber, qsizetype length)
{
    return QStringLiteral("Line %1 is %2 characters long; no line of a session log is longer than %3.")
        .arg(lineNumber).arg(length).arg(SessionLog::MaxLineLength);
}

// Why the lines cannot be a log's, or empty text when every line is short plain text.
QString lineFault(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.size() > SessionLog::MaxLineLength)
            return tooLong(i + 1, line.size());
        if (!isText(line))
            return QStringLiteral("Line %1 holds bytes that are not text.").arg(i + 1);
    }
    return {};
}

// The check-in count: digits only, with spaces around them allowed; -1 when it is not one.
qint64 countOf(const QString &line)
{
    static const QRegularExpression count(QStringLiteral("^ *(\\d{1,9}) *$"));
    const QRegularExpressionMatch match = count.match(line);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

bool isDate(const QString &line)
{
    // Whatever the desktop's short date format, the text is digits and separators.
    static const QRegularExpression date(QStringLiteral("^[ ]*\\d{1,4}([./ -]+\\d{1,4}){2}[ .]*$"));
    return date.match(line).hasMatch();
}

QString leftTrimmed(const QString &line)
{
    qsizetype first = 0;
    while (first < line.size() && line.at(first) == u' ')
        ++first;
    return line.mid(first);
}

} // namespace

QString tooLongForALog(qint64 size)
{
    return QStringLiteral("The file is %1 bytes long, far too long for a session log.").arg(size);
}

SessionLogReading readSessionLog(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return refused(QStringLiteral("The file is empty."));
    if (bytes.size() > SessionLog::MaxFileSize)
        return refused(tooLongForALog(bytes.size()));

    const QStringList lines = splitLines(Windows1252::decode(bytes));
    if (const QString fault = lineFault(lines); !fault.isEmpty())
        return refused(fault + QStringLiteral(" The file is not a session log."));
    const qint64 count = countOf(lines.value(0));
    if (count < 0)
        return refused(QStringLiteral("Its first line is not a number of check-ins: the file is not a session log."));
    if (lines.size() < 2)
        return refused(QStringLiteral("The session log ends after its first line, before the date."));
    if (!isDate(lines.at(1)))
        return refused(QStringLiteral("Its second line is not a date: the file is not a session log."));

    SessionLogReading reading;
    reading.declaredCount = count;
    reading.log.date = lines.at(1).trimmed();
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString station = QLatin1Char(' ') + leftTrimmed(lines.at(i));
        if (station.trimmed().isEmpty())
            continue;
        // As listed, with its leading space, the line must still be one a log can hold.
        if (station.size() > SessionLog::MaxLineLength)
            return refused(tooLong(i + 1, station.size()) + QStringLiteral(" The file is not a session log."));
        if (reading.log.stations.size() < count)
            reading.log.stations.append(station);
        else
            ++reading.unreadLines;
    }
    return reading;
}
