/*
 * Turns a net's stations into the CSV bytes described in NetCsv.h. rowsOf numbers the stations in
 * list order. rowText builds each line through field(), using the same flag list that header()
 * uses for its column titles. toBytes puts the byte order mark and header before the rows. Header
 * and rows must be given the same flags, or the columns shift.
 */
#include "NetCsv.h"

#include <QStringList>

#include <algorithm>

namespace NetCsv {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString timeText(const QDateTime &time)
{
    // A null time, as on a station from an opened log, leaves the cell empty.
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString yesOrNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

QString rowText(const NetCsvRow &row, const QList<FlagMeaning> &flags)
{
    QStringList fields{QString::number(row.order),
                       field(row.call),
                       field(row.name),
                       field(row.qth),
                       timeText(row.checkedInAt),
                       yesOrNo(row.member)};
    for (const FlagMeaning &flag : flags)
        fields << (flag.code == StationFlags::Relay ? field(row.flags.relayCall()) : yesOrNo(row.flags.has(flag.code)));
    fields << yesOrNo(row.late);
    return fields.join(u',') + LineEnd;
}

} // namespace

QByteArray header(const QList<FlagMeaning> &flags)
{
    QString text = QStringLiteral("order,call,name,QTH,time checked in,member");
    for (const FlagMeaning &flag : flags)
        text += u',' + field(flag.code == StationFlags::Relay ? QStringLiteral("relayed by") : flag.meaning);
    return (text + QStringLiteral(",late") + LineEnd).toUtf8();
}

QByteArray byteOrderMark()
{
    return QByteArrayLiteral("\xef\xbb\xbf");
}

QString field(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    // A name or QTH from a member file or an opened log could start a formula in the
    // spreadsheet that opens the export.
    QString cell = text;
    // The apostrophe goes in before the quoting check, so it ends up inside any quotes. For
    // example, "-5,x" becomes "'-5,x" in quotes.
    if (!cell.isEmpty() && formulaStart.contains(cell.front()))
        cell.prepend(u'\'');
    const bool quoted = std::any_of(cell.begin(), cell.end(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return cell;
    // For example, a"b,c becomes "a""b,c".
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QByteArray toBytes(const QList<NetCsvRow> &rows, const QList<FlagMeaning> &flags)
{
    QString text;
    for (const NetCsvRow &row : rows)
        text += rowText(row, flags);
    return byteOrderMark() + header(flags) + text.toUtf8();
}

QList<NetCsvRow> rowsOf(const JournalNet &net)
{
    QList<NetCsvRow> rows;
    int order = 0;
    // Numbering starts at 1 and follows list position, not any record number.
    for (const JournalStation &s : net.stations)
        rows.append({++order, s.call, s.name, s.qth, s.checkedInAt, s.isMember(), s.flags, s.late});
    return rows;
}

} // namespace NetCsv
