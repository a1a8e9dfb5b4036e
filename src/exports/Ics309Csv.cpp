/*
 * Writes a header row, then one row per log line, each value passed through NetCsv::field and
 * joined by commas, with CR LF after each row. The text is then encoded as UTF-8 behind NetCsv's
 * byte order mark.
 */
#include "Ics309Csv.h"

#include "journal/NetCsv.h"

#include <QStringList>

namespace Ics309Csv {

QByteArray toBytes(const QList<Ics309Row> &rows)
{
    QString text = QStringLiteral("Time,From,Msg #,To,Subject\r\n");
    for (const Ics309Row &row : rows) {
        const QStringList fields{NetCsv::field(row.time), NetCsv::field(row.from), NetCsv::field(row.messageNumber),
                                 NetCsv::field(row.to), NetCsv::field(row.subject)};
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return NetCsv::byteOrderMark() + text.toUtf8();
}

} // namespace Ics309Csv
