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
    for (int line = 5; line <= 8; ++line)
        QTest::addRow("%d", line) << line << "";
    QTest::newRow("9") << 9 << "THIS NET REPORT WAS SENT VIA THE Kestrelo PROGRAM";
}

void ReportTextTest::clipboardLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    const ReportText report = buildReportText(QStringLiteral("MARCH"), QStringLiteral("2026"), 4, 37);
    const QStringList lines = report.clipboardText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);   // and no break after the last line
    QCOMPARE(lines.at(line - 1), text);
    QVERIFY(!report.clipboardText().contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    QCOMPARE(report.subject, lines.first());
}

void ReportTextTest::reportYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");

    QTest::newRow("December chosen in January") << QDate(2027, 1, 10) << "DECEMBER" << "2026";
    QTest::newRow("December chosen in December") << QDate(2026, 12, 31) << "DECEMBER" << "2026";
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
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(ReportMonth::numberOf(ReportMonth::nameOf(month)), month);
    QCOMPARE(ReportMonth::nameOf(5), QStringLiteral("MAY"));
    QCOMPARE(ReportMonth::nameOf(0), QString());
    QCOMPARE(ReportMonth::nameOf(13), QString());
    QCOMPARE(ReportMonth::numberOf(QStringLiteral("september")), 9);
}
