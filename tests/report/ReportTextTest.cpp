/*
 * Checks the monthly report text and month-name helpers with Qt Test's data-driven rows.
 * buildReportText is checked line by line against eleven CRLF-separated clipboard lines, and its
 * subject must equal the first line. averageText is checked with zero sessions, a whole result, a
 * rounded result and a count of 2^53. ReportMonth::yearFor gives the year a chosen month name
 * belongs to, seen from a given date. nameOf and numberOf are checked as inverses over all twelve
 * months.
 */
#include "ReportTextTest.h"

#include "report/ReportMonth.h"
#include "report/ReportText.h"

#include <QDate>
#include <QRegularExpression>
#include <QTest>

void ReportTextTest::clipboardLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1 << "Kestrelo Net REPORT FOR MARCH 2026";
    QTest::newRow("2") << 2 << "";
    QTest::newRow("3") << 3 << "SESSIONS CALLED: 4";
    QTest::newRow("4") << 4 << "TOTAL CHECKINS: 37";
    QTest::newRow("5") << 5 << "TOTAL TRAFFIC: 12";
    QTest::newRow("6") << 6 << "AVERAGE CHECKINS PER NET: 9.3";
    // Rows 7 to 10 expect four empty lines between the average line and the closing line.
    for (int line = 7; line <= 10; ++line)
        QTest::addRow("%d", line) << line << "";
    QTest::newRow("11") << 11 << "THIS NET REPORT WAS SENT VIA THE Kestrelo PROGRAM";
}

void ReportTextTest::clipboardLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    const ReportText report = buildReportText(QStringLiteral("MARCH"), QStringLiteral("2026"), 4, 37, 12);
    const QStringList lines = report.clipboardText().split(QStringLiteral("\r\n"));
    // Splitting on CRLF must give exactly eleven pieces, so a trailing CRLF would add a twelfth,
    // empty piece and fail.
    QCOMPARE(lines.size(), 11);   // and no break after the last line
    QCOMPARE(lines.at(line - 1), text);
    // Every line break must be CRLF: any newline that follows a character other than CR fails
    // here.
    QVERIFY(!report.clipboardText().contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    QCOMPARE(report.subject, lines.first());
}

void ReportTextTest::averagePerNet_data()
{
    QTest::addColumn<qint64>("sessions");
    QTest::addColumn<qint64>("checkins");
    QTest::addColumn<QString>("average");
    // With no sessions the average is a bare 0 with no decimal place, not the result of a division
    // by zero.
    QTest::newRow("no nets") << qint64(0) << qint64(12) << "0";
    QTest::newRow("whole") << qint64(4) << qint64(40) << "10.0";
    // 20 / 3 = 6.666..., which rounds to 6.7 at one decimal place.
    QTest::newRow("rounded") << qint64(3) << qint64(20) << "6.7";
    // 2^53 = 9007199254740992 is the largest point up to which a double holds every integer
    // exactly, so dividing by one session must give it back unchanged, with one decimal.
    QTest::newRow("largest month") << qint64(1) << (qint64(1) << 53) << "9007199254740992.0";
}

void ReportTextTest::averagePerNet()
{
    QFETCH(qint64, sessions);
    QFETCH(qint64, checkins);
    QFETCH(QString, average);
    QCOMPARE(ReportText::averageText(sessions, checkins), average);
}

void ReportTextTest::reportYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");

    // A December chosen in January belongs to the year before, and in December to the same year. A
    // month after the current one falls in the previous year.
    QTest::newRow("December chosen in January") << QDate(2027, 1, 10) << "DECEMBER" << "2026";
    QTest::newRow("December chosen in December") << QDate(2026, 12, 31) << "DECEMBER" << "2026";
    // Month names are matched regardless of case and in the desktop's language. The current month
    // keeps the current year.
    QTest::newRow("the current month as the desktop names it") << QDate(2026, 3, 5) << "March" << "2026";
    QTest::newRow("the month before") << QDate(2026, 3, 5) << "FEBRUARY" << "2026";
    QTest::newRow("a month later in the year") << QDate(2026, 3, 5) << "NOVEMBER" << "2025";
    QTest::newRow("a month name in another language") << QDate(2026, 3, 5) << "März" << "2026";
}

void ReportTextTest::reportYear()
{
    QFETCH(QDate, today);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QCOMPARE(ReportMonth::yearFor(today, month), year);
}

void ReportTextTest::monthNames()
{
    // Every month number must survive nameOf followed by numberOf. Numbers outside 1 to 12 give an
    // empty name, and numberOf ignores case.
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(ReportMonth::numberOf(ReportMonth::nameOf(month)), month);
    QCOMPARE(ReportMonth::nameOf(5), QStringLiteral("MAY"));
    QCOMPARE(ReportMonth::nameOf(0), QString());
    QCOMPARE(ReportMonth::nameOf(13), QString());
    QCOMPARE(ReportMonth::numberOf(QStringLiteral("september")), 9);
}
