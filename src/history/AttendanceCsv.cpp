/*
 * Writes each row as fields passed through NetCsv::field, joined by commas and ended by CR LF. The
 * UTF-8 text follows NetCsv::byteOrderMark.
 */
#include "AttendanceCsv.h"

#include "journal/NetCsv.h"

namespace AttendanceCsv {

namespace {

QString line(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted.append(NetCsv::field(text));
    // The last row ends with CR LF as well, like every other row.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray toBytes(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text = line(headers);
    for (const QStringList &row : rows)
        text += line(row);
    return NetCsv::byteOrderMark() + text.toUtf8();
}

} // namespace AttendanceCsv
