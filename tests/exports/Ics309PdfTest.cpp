/*
 * Writes ICS 309 logs as PDF files into a temporary directory with Ics309Pdf::write and checks
 * them two ways: by counting page objects in the raw bytes, and by running poppler's pdftotext for
 * each page's text or each word's position. The header() and numberedRows() fixtures put the same
 * form boxes on every page and give each row a unique fixed-width subject, so a page's rows can be
 * told apart by text alone. Tests that need pdftotext fail with a message naming it when it cannot
 * be run.
 */
#include "Ics309PdfTest.h"

#include "ExportNets.h"
#include "exports/Ics309Pdf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One header for every test; the page checks look for its incident, operator, preparer and
// prepared-at text.
Ics309Header header()
{
    Ics309Header header;
    header.incidentName = QStringLiteral("DORVA Net 2026-12-13");
    header.periodFrom = ExportNets::local(19, 0);
    header.periodTo = ExportNets::local(19, 42);
    header.netNameOrPosition = QStringLiteral("DORVA Net");
    header.operatorName = QStringLiteral("Bob");
    header.operatorCall = QStringLiteral("K5ABC");
    header.preparedByName = QStringLiteral("Ann");
    header.preparedByCall = QStringLiteral("N0CALL");
    header.preparedAt = ExportNets::local(20, 5);
    return header;
}

QList<Ics309Row> numberedRows(int count)
{
    QList<Ics309Row> rows;
    // Minutes wrap with i % 60, so row 60 reads 19:00. Padding to four digits keeps "Subject 1"
    // from matching inside "Subject 12".
    for (int i = 1; i <= count; ++i) {
        rows.append({QStringLiteral("19:%1").arg(i % 60, 2, 10, QLatin1Char('0')), QStringLiteral("W1AW"),
                     QStringLiteral("K5ABC"), QStringLiteral("Subject %1").arg(i, 4, 10, QLatin1Char('0')),
                     QString::number(i)});
    }
    return rows;
}

QByteArray written(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which then fail the %PDF- or page count
    // checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page objects of a PDF, counted in its bytes (Qt writes them uncompressed).
int pageObjects(const QByteArray &pdf)
{
    // The lookahead keeps /Type /Pages, the page tree node, from counting as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 maps each byte to one character, so binary streams cannot break the conversion.
    return int(QString::fromLatin1(pdf).count(page));
}

// What poppler reads on the pages, or nothing when the tool cannot be run.
QString pdfToText(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // Waits two minutes at most. A timeout, a crash or a nonzero exit all give empty text.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void Ics309PdfTest::pageCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");

    // 35 lines fit on a Letter page under the form's boxes.
    QTest::newRow("no lines: the empty form") << 0 << 1;
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("a full page") << 35 << 1;
    // Zero rows still makes one page, and the 36th row starts a second one.
    QTest::newRow("one line more") << 36 << 2;
    QTest::newRow("two full pages") << 70 << 2;
}

void Ics309PdfTest::pageCount()
{
    QFETCH(int, rows);
    QFETCH(int, pages);

    // Checks the layout's capacity first, so a changed layout fails here with its rows per page.
    QCOMPARE(Ics309Pdf::rowsPerPage(Ics309Pdf::pageLayout()), 35);
    QCOMPARE(Ics309Pdf::pageCount(rows, Ics309Pdf::pageLayout()), pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.pdf"));
    // An empty string from write is taken as success.
    QCOMPARE(Ics309Pdf::write(path, header(), numberedRows(rows)), QString());
    const QByteArray pdf = written(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pageObjects(pdf), pages);
}

void Ics309PdfTest::twoThousandRows()
{
    const int rows = 2000;
    const int perPage = 35;
    // 2000 / 35 is 57 full pages with 5 rows left over, hence 58.
    const int pages = 58;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.pdf"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Ics309Pdf::write(path, header(), numberedRows(rows)), QString());
    // The elapsed time is only logged, never checked.
    qInfo("%d lines on %d pages written in %lld ms", rows, pages, timer.elapsed());
    const QByteArray pdf = written(path);
    QCOMPARE(pageObjects(pdf), pages);
    // Every page is Letter, portrait: 8.5 by 11 inches.
    QCOMPARE(int(QString::fromLatin1(pdf).count(QStringLiteral("/MediaBox [0 0 612.000000 792.000000]"))), pages);

    // -layout keeps the columns in place, and - sends the text to standard output.
    const QString text = pdfToText({QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed");
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString &onPage = pageTexts.at(page - 1);
        const auto has = [&onPage](const QString &what) { return onPage.contains(what); };
        QVERIFY2(has(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(QString::number(page)));
        // The form's boxes on every page.
        QVERIFY(has(QStringLiteral("COMMUNICATIONS LOG (ICS 309)")));
        QVERIFY(has(QStringLiteral("1. Incident Name:")));
        QVERIFY(has(QStringLiteral("DORVA Net 2026-12-13")));
        QVERIFY(has(QStringLiteral("Date From: 2026-12-13")));
        QVERIFY(has(QStringLiteral("Time From: 19:00")));
        QVERIFY(has(QStringLiteral("4. Radio Operator (Name, Call Sign/ID):")));
        QVERIFY(has(QStringLiteral("Bob, K5ABC")));
        QVERIFY(has(QStringLiteral("6. Prepared By (Name, Call Sign/ID):")));
        QVERIFY(has(QStringLiteral("Ann, N0CALL")));
        QVERIFY(has(QStringLiteral("2026-12-13 20:05")));
        // Its own lines, and no other page's.
        const int first = (page - 1) * perPage + 1;
        const int last = std::min(page * perPage, rows);
        QVERIFY(has(QStringLiteral("Subject %1").arg(first, 4, 10, QLatin1Char('0'))));
        QVERIFY(has(QStringLiteral("Subject %1").arg(last, 4, 10, QLatin1Char('0'))));
        QVERIFY(!has(QStringLiteral("Subject %1").arg(first - 1, 4, 10, QLatin1Char('0'))));
        QVERIFY(!has(QStringLiteral("Subject %1").arg(last + 1, 4, 10, QLatin1Char('0'))));
    }
}

void Ics309PdfTest::longTextStaysInItsCell()
{
    Ics309Header longHeader = header();
    // Thirty repeats are far wider than box 1, so the ending must be cut off.
    longHeader.incidentName = QStringLiteral("Winter storm ") + QStringLiteral("and ice ").repeated(30) + QStringLiteral("END");
    QList<Ics309Row> rows = numberedRows(3);
    rows[0].from = QStringLiteral("TACTICALCALLSIGNFARTOOLONGFORTHECELL");
    rows[1].subject = QStringLiteral("Traffic listed: 2 PRIORITY for ") + QStringLiteral("Dallas ").repeated(40)
        + QStringLiteral("LASTWORD");
    rows[2].subject = QStringLiteral("Line one\nline two");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.pdf"));
    QCOMPARE(Ics309Pdf::write(path, longHeader, rows), QString());

    // -bbox writes each word with its box, in points, as an XHTML word element.
    const QString boxes = pdfToText({QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QVERIFY2(!boxes.isEmpty(), "pdftotext (poppler-utils) is needed");
    struct Word
    {
        double left;
        double top;
        double right;
        QString text;
    };
    QList<Word> words;
    // Captures xMin, yMin, xMax and the word's text; yMax is matched but not kept.
    static const QRegularExpression wordBox(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto match = wordBox.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    // Returns the first word that starts with the prefix. Coordinates of -1 mean none was found,
    // which the right < 0 checks below rely on.
    const auto find = [&words](const QString &start) {
        for (const Word &word : words) {
            if (word.text.startsWith(start))
                return word;
        }
        return Word{-1, -1, -1, QString()};
    };
    // Nothing passes the right margin of a Letter page.
    for (const Word &word : words)
        QVERIFY2(word.right <= 612 - 36 + 0.5, qPrintable(word.text));
    // The call ends before the message number's column begins.
    const Word call = find(QStringLiteral("TACTICAL"));
    const Word msg = find(QStringLiteral("Msg"));
    QVERIFY(call.right > 0 && msg.left > 0);
    // The too-long call is cut short, ending in an ellipsis, before the Msg column.
    QVERIFY2(call.right < msg.left, qPrintable(call.text));
    QVERIFY(call.text.endsWith(u'…'));
    // The incident stays in box 1, which ends where box 2 begins.
    const Word period = find(QStringLiteral("2."));
    QVERIFY(period.left > 0);
    for (const Word &word : words) {
        if (word.text == QLatin1String("ice"))
            QVERIFY(word.right < period.left);
    }
    // Neither the incident's last word nor the long subject's last word appears anywhere, so both
    // were cut.
    QVERIFY(find(QStringLiteral("END")).right < 0);
    QVERIFY(find(QStringLiteral("LASTWORD")).right < 0);
    // A line break in a subject keeps the line on one line of the table.
    const Word one = find(QStringLiteral("one"));
    const Word two = find(QStringLiteral("two"));
    QVERIFY(one.right > 0 && two.left > one.right);
    // An equal top means "one" and "two" sit on the same table line, so the newline did not start
    // a new line.
    QCOMPARE(one.top, two.top);
}
