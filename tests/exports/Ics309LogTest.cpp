/*
 * Checks the ICS 309 log rows that Ics309Log::rowsOf derives from a HistoryNet, and the CSV bytes
 * that Ics309Csv::toBytes makes from rows. The row tests compare whole expected lists built with
 * row(). The CSV tests parse the bytes back with a strict local reader, and any byte order mark,
 * quoting, line-ending or width error aborts the run with the position where reading stopped. The
 * parsed records are then compared field by field with the header and the rows.
 */
#include "Ics309LogTest.h"

#include "ExportNets.h"
#include "exports/Ics309Csv.h"
#include "exports/Ics309Log.h"

#include <QTest>

#include <optional>

using ExportNets::local;

namespace {

const QString K5abc = QStringLiteral("K5ABC");

// Fields come in Ics309Row order: time, from, to, subject, and last the message number, which
// defaults to empty. The CSV puts the number third instead.
Ics309Row row(const char *time, const char *from, const char *to, const char *subject, const char *number = "")
{
    return {QString::fromUtf8(time), QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(subject),
            QString::fromUtf8(number)};
}

// RFC 4180, strictly: every record ends in CR LF, a field is quoted or holds no quote, a
// quoted field doubles its quotes and may hold commas and line breaks, nothing follows a
// closing quote but a comma or CR LF, and every record has as many fields as the first.
std::optional<QList<QStringList>> parseCsv(const QString &text, QString *error)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    // Stores the reason and the current index, since i is captured by reference, then yields an
    // empty optional.
    const auto fail = [error, &i](const char *why) {
        *error = QStringLiteral("%1 at %2").arg(QLatin1String(why)).arg(i);
        return std::nullopt;
    };
    while (i < text.size()) {
        // A quoted field runs to its closing quote, and a doubled quote inside adds one quote
        // character. For example, "b""c" reads as b"c and leaves i just past the closing quote.
        if (text.at(i) == u'"') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return fail("unclosed quote");
                if (text.at(i) == u'"') {
                    if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Commas, CR and LF are taken literally inside quotes, so a field may span lines.
                field += text.at(i++);
            }
        } else {
            // An unquoted field stops at a comma or a line break, and any quote inside it is an
            // error.
            while (i < text.size() && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n') {
                if (text.at(i) == u'"')
                    return fail("quote inside an unquoted field");
                field += text.at(i++);
            }
        }
        // The field ends here whichever branch read it, even when it is empty.
        record << field;
        field.clear();
        // A comma means another field follows in the same record.
        if (i < text.size() && text.at(i) == u',') {
            ++i;
            continue;
        }
        // Otherwise the record must end in CR LF. A lone LF, text after a closing quote, or a last
        // record with no line ending all fail here. Trace: a,"b""c" followed by CR LF gives the
        // record [a, b"c].
        if (text.mid(i, 2) != QLatin1String("\r\n"))
            return fail("record without CR LF");
        i += 2;
        // The first record sets the width that every later record must match.
        if (!records.isEmpty() && record.size() != records.first().size())
            return fail("record of another width");
        records << record;
        record.clear();
    }
    // Empty text gives an empty list.
    return records;
}

QList<QStringList> readCsv(const QByteArray &bytes)
{
    // The bytes must begin with the three-byte UTF-8 byte order mark, which is cut off before
    // parsing.
    if (!bytes.startsWith("\xef\xbb\xbf"))
        qFatal("The CSV has no byte order mark.");
    QString error;
    const std::optional<QList<QStringList>> records = parseCsv(QString::fromUtf8(bytes.mid(3)), &error);
    if (!records)
        qFatal("The CSV does not read back: %s", qPrintable(error));
    return *records;
}

// The header row as it must read back, with the message number between From and To.
const QStringList CsvHeader{QStringLiteral("Time"), QStringLiteral("From"), QStringLiteral("Msg #"), QStringLiteral("To"),
                            QStringLiteral("Subject")};

} // namespace

void Ics309LogTest::rowsOfAFullNet()
{
    const QList<Ics309Row> expected{
        row("19:00", "K5ABC", "ALL", "Net opened on 146.520 MHz FM"),
        row("19:01", "W1AW", "K5ABC", "Check-in: mobile"),
        row("19:02", "W1AW", "K5ABC", "Traffic listed: 1 ROUTINE for Austin", "101"),
        row("19:03", "N0CALL", "K5ABC", "Check-in: short time, EOC staff"),
        row("19:05", "K5XYZ", "K5ABC", "Check-in: relayed via W1XYZ, has traffic"),
        row("19:06", "K5XYZ", "K5ABC", "Traffic listed: 2 PRIORITY for Dallas"),
        row("19:20", "W1AW", "K5ABC", "Recheck"),
        row("19:25", "W1AW", "K5ABC", "Traffic passed: 1 ROUTINE for Austin", "101"),
        row("19:30", "KD5LAT", "K5ABC", "Check-in: mobile (late)"),
        row("19:42", "K5ABC", "ALL", "Net closed"),
    };
    // With an empty header the rows come out in time order, and net control's own check-in gets no
    // row besides "Net opened". The frequency 146520000 Hz reads as 146.520 MHz, flags SE read
    // "short time, EOC staff", and lastCallAt makes no row.
    QCOMPARE(Ics309Log::rowsOf(ExportNets::dorvaNet(), {}), expected);
}

void Ics309LogTest::netPastMidnight()
{
    HistoryNet net;
    net.startedAt = local(23, 50);
    // Day 14 puts the end after midnight, so every expected time carries its date.
    net.endedAt = local(0, 10, 14);
    net.netControlCall = K5abc;
    // The check-ins are given out of time order, and the expected rows sort N0CALL's 23:55 before
    // W1AW's 00:05.
    net.checkins = {ExportNets::station(K5abc, local(23, 50)), ExportNets::station(QStringLiteral("W1AW"), local(0, 5, 14)),
                    ExportNets::station(QStringLiteral("N0CALL"), local(23, 55))};
    const QList<Ics309Row> expected{
        row("2026-12-13 23:50", "K5ABC", "ALL", "Net opened"),
        row("2026-12-13 23:55", "N0CALL", "K5ABC", "Check-in"),
        row("2026-12-14 00:05", "W1AW", "K5ABC", "Check-in"),
        row("2026-12-14 00:10", "K5ABC", "ALL", "Net closed"),
    };
    QCOMPARE(Ics309Log::rowsOf(net, {}), expected);
}

void Ics309LogTest::checkinsWithoutTime()
{
    HistoryNet net;
    net.startedAt = local(19, 0);
    net.endedAt = local(19, 30);
    // With no frequency set here, the opening names only the mode.
    net.mode = QStringLiteral("USB");
    net.netControlCall = K5abc;
    // W1AW and N0CALL have null times. They come out with an empty time, in their given order,
    // right after the opening, while K5ABC as net control gets no row.
    net.checkins = {ExportNets::station(K5abc, QDateTime()), ExportNets::station(QStringLiteral("W1AW"), QDateTime()), ExportNets::station(QStringLiteral("N0CALL"), QDateTime()),
                    ExportNets::station(QStringLiteral("KD5LAT"), local(19, 10))};
    net.rechecks = {{QStringLiteral("W1AW"), local(19, 5)}};
    const QList<Ics309Row> expected{
        row("19:00", "K5ABC", "ALL", "Net opened on USB"),
        row("", "W1AW", "K5ABC", "Check-in"),
        row("", "N0CALL", "K5ABC", "Check-in"),
        row("19:05", "W1AW", "K5ABC", "Recheck"),
        row("19:10", "KD5LAT", "K5ABC", "Check-in"),
        row("19:30", "K5ABC", "ALL", "Net closed"),
    };
    QCOMPARE(Ics309Log::rowsOf(net, {}), expected);
}

void Ics309LogTest::runningNetIsNotClosed()
{
    HistoryNet net = ExportNets::dorvaNet();
    // A null end means the net is still running, so no "Net closed" row is expected.
    net.endedAt = QDateTime();
    // A net whose control left no call is logged under the radio operator's.
    net.netControlCall.clear();
    Ics309Header header;
    header.operatorCall = QStringLiteral("N0LOG");
    const QList<Ics309Row> rows = Ics309Log::rowsOf(net, header);
    QCOMPARE(rows.size(), 10);   // K5ABC's check-in is a station's like any other now
    // The radio operator's call from the header takes net control's place, both as sender of the
    // opening and as receiver of each check-in.
    QCOMPARE(rows.first(), row("19:00", "N0LOG", "ALL", "Net opened on 146.520 MHz FM"));
    QCOMPARE(rows.at(1), row("19:00", "K5ABC", "N0LOG", "Check-in"));
    QCOMPARE(rows.last(), row("19:30", "KD5LAT", "N0LOG", "Check-in: mobile (late)"));
}

void Ics309LogTest::csvReadsBack()
{
    const QList<Ics309Row> rows = Ics309Log::rowsOf(ExportNets::dorvaNet(), {});
    // Round trip: rows to CSV bytes and back through the strict reader.
    const QList<QStringList> records = readCsv(Ics309Csv::toBytes(rows));
    // One record more than the rows, for the header.
    QCOMPARE(records.size(), rows.size() + 1);
    QCOMPARE(records.first(), CsvHeader);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Ics309Row &r = rows.at(i);
        // Each record carries the row's message number in third place.
        QCOMPARE(records.at(i + 1), (QStringList{r.time, r.from, r.messageNumber, r.to, r.subject}));
    }
}

void Ics309LogTest::csvOfHostileRows()
{
    // Covers cells that start with =, +, - or @, quotes, commas, CR LF and lone LF inside fields,
    // non-Latin text and an all-empty row.
    const QList<Ics309Row> rows{
        row("19:00", "=CMD|' /C calc'!A0", "+1", "@SUM(A1:A9)", "-2+3"),
        row("19:01", "W1AW", "K5ABC", "Line one\r\nline \"two\", and three\nfour", "101, 102"),
        row("19:02", "R0ABC", "K5ABC", "Check-in: Иван, 山田 \"Taro\""),
        row("", "", "", "", ""),
    };
    const QByteArray bytes = Ics309Csv::toBytes(rows);
    // The byte order mark and a header ending in CR LF are checked on the raw bytes before
    // parsing.
    QVERIFY(bytes.startsWith("\xef\xbb\xbfTime,From,Msg #,To,Subject\r\n"));
    const QList<QStringList> records = readCsv(bytes);
    // Fields that began with =, +, - or @ read back behind a leading apostrophe. Embedded line
    // breaks, quotes and commas read back unchanged, and the empty row stays five empty fields.
    const QList<QStringList> expected{
        CsvHeader,
        {QStringLiteral("19:00"), QStringLiteral("'=CMD|' /C calc'!A0"), QStringLiteral("'-2+3"),
         QStringLiteral("'+1"), QStringLiteral("'@SUM(A1:A9)")},
        {QStringLiteral("19:01"), QStringLiteral("W1AW"), QStringLiteral("101, 102"), K5abc,
         QStringLiteral("Line one\r\nline \"two\", and three\nfour")},
        {QStringLiteral("19:02"), QStringLiteral("R0ABC"), QString(), K5abc, QStringLiteral("Check-in: Иван, 山田 \"Taro\"")},
        {QString(), QString(), QString(), QString(), QString()},
    };
    QCOMPARE(records, expected);
}
