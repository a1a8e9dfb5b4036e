#include "NetCsv.h"

#include <QStringList>

#include <algorithm>

namespace NetCsv {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString rowText(const NetCsvRow &row)
{
    const QStringList fields{QString::number(row.order),
                             field(row.call),
                             field(row.name),
                             field(row.qth),
                             timeText(row.checkedInAt),
                             row.member ? QStringLiteral("yes") : QStringLiteral("no")};
    return fields.join(u',') + LineEnd;
}

} // namespace

QByteArray header()
{
    return QByteArrayLiteral("order,call,name,QTH,time checked in,member\r\n");
}

QString field(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QByteArray toBytes(const QList<NetCsvRow> &rows)
{
    QString text;
    for (const NetCsvRow &row : rows)
        text += rowText(row);
    return header() + text.toUtf8();
}

QList<NetCsvRow> rowsOf(const JournalNet &net)
{
    QList<NetCsvRow> rows;
    int order = 0;
    for (const JournalStation &s : net.stations)
        rows.append({++order, s.call, s.name, s.qth, s.checkedInAt, s.isMember()});
    return rows;
}

} // namespace NetCsv
