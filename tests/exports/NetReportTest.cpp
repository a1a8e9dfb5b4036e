/*
 * Tests NetReport::text, which turns a HistoryNet and a current time into a plain-text report.
 * Each test splits the output on newlines and compares whole lines, or a window of lines at a
 * fixed index. The fixture net comes from ExportNets::dorvaNet(), and local(hour, minute) builds
 * times on the fixture's day; a third argument picks another day, as 14 does for the next one. The
 * data-driven slots change one thing on the fixture net, the end time or the frequency and mode,
 * while linesStayShort checks wrapping and quietNet checks a net with almost nothing in it.
 */
#include "NetReportTest.h"

#include "ExportNets.h"
#include "exports/NetReport.h"

#include <QRegularExpression>
#include <QTest>

using ExportNets::local;

void NetReportTest::reportOfAFullNet()
{
    // The net has already ended at 19:42, so the Ended line shows that time rather than this now.
    const QString text = NetReport::text(ExportNets::dorvaNet(), local(21, 0));
    const QStringList expected{
        QStringLiteral("NET REPORT"),
        QStringLiteral("Date: 2026-12-13"),
        QStringLiteral("Started: 19:00"),
        QStringLiteral("Ended: 19:42 (42 minutes)"),
        QStringLiteral("Frequency: 146.520 MHz FM"),
        QStringLiteral("Net control: K5ABC Bob"),
        QStringLiteral("QNI: 5"),
        QStringLiteral("QTC: 3"),
        QStringLiteral("Late check-ins: 1 (KD5LAT)"),
        QStringLiteral("Rechecks: 1"),
        QStringLiteral("Relays: 1"),
        QStringLiteral("  K5XYZ via W1XYZ"),
        QStringLiteral("Mobile: 2"),
        QStringLiteral("Short time: 1"),
        QStringLiteral("EOC staff: 1"),
        QStringLiteral("ARES member: 0"),
        QStringLiteral("Traffic listed: 2"),
        QStringLiteral("  PRIORITY 2 for Dallas from K5XYZ (not passed)"),
        QStringLiteral("  ROUTINE 1 for Austin from W1AW, nr 101 (passed)"),
        QString(),
    };
    // The text ends with a newline, so the split leaves a trailing empty string, which the final
    // QString() in expected matches.
    QCOMPARE(text.split(u'\n'), expected);
}

void NetReportTest::times_data()
{
    QTest::addColumn<QDateTime>("endedAt");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("running") << QDateTime() << local(19, 35) << false
                             << QStringList{QStringLiteral("Started: 19:00"),
                                            QStringLiteral("Ended: running, 19:35 now (35 minutes)")};
    // A null endedAt means the net is still running. From 19:00 on the 13th to 00:10 on the 14th
    // is 5 h 10 min, or 310 minutes, and the date is printed because the day has changed.
    QTest::newRow("running past midnight") << QDateTime() << local(0, 10, 14) << false
                                           << QStringList{QStringLiteral("Started: 19:00"),
                                                          QStringLiteral("Ended: running, 2026-12-14 00:10 now (310 minutes)")};
    // From 19:00 to 00:12 the next day is 312 minutes, shown with the end date.
    QTest::newRow("ended past midnight") << local(0, 12, 14) << local(1, 0, 14) << false
                                         << QStringList{QStringLiteral("Started: 19:00"),
                                                        QStringLiteral("Ended: 2026-12-14 00:12 (312 minutes)")};
    // A single minute takes the singular word.
    QTest::newRow("one minute") << local(19, 1, 13) << local(21, 0) << false
                                << QStringList{QStringLiteral("Started: 19:00"), QStringLiteral("Ended: 19:01 (1 minute)")};
    // An imported log has no times, so the Started and Ended pair gives way to one line.
    QTest::newRow("imported log") << QDateTime() << local(21, 0) << true
                                  << QStringList{QStringLiteral("Times: not recorded")};
}

void NetReportTest::times()
{
    QFETCH(QDateTime, endedAt);
    QFETCH(QDateTime, now);
    QFETCH(bool, imported);
    QFETCH(QStringList, lines);

    HistoryNet net = ExportNets::dorvaNet();
    net.endedAt = endedAt;
    if (imported)
        net.source = HistoryNet::Source::Imported;
    const QStringList report = NetReport::text(net, now).split(u'\n');
    // Index 0 is the title, so in every row the date must stay at index 1.
    QCOMPARE(report.mid(1, 1), QStringList{QStringLiteral("Date: 2026-12-13")});
    // The times fill lines.size() lines from index 2: one line for an imported log, two otherwise.
    // The frequency line must follow straight after, so no extra line can creep in.
    QCOMPARE(report.mid(2, lines.size()), lines);
    QVERIFY(report.at(2 + lines.size()).startsWith(QLatin1String("Frequency: ")));
}

void NetReportTest::radio_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("line");   // empty: no line

    // The rows fix the format: at least three decimals in MHz, with more only when the hertz need
    // them. So 146520000 gives 146.520, 7287500 gives 7.2875 and 3916001 gives 3.916001.
    QTest::newRow("both") << qint64(146520000) << "FM" << "Frequency: 146.520 MHz FM";
    QTest::newRow("frequency with more decimals") << qint64(7287500) << "LSB" << "Frequency: 7.2875 MHz LSB";
    QTest::newRow("to the hertz") << qint64(3916001) << "" << "Frequency: 3.916001 MHz";
    // A zero frequency counts as none, so the line names only the mode.
    QTest::newRow("mode only") << qint64(0) << "USB" << "Mode: USB";
    QTest::newRow("neither") << qint64(0) << "" << "";
}

void NetReportTest::radio()
{
    QFETCH(qint64, hz);
    QFETCH(QString, mode);
    QFETCH(QString, line);

    HistoryNet net = ExportNets::dorvaNet();
    net.frequencyHz = hz;
    net.mode = mode;
    const QStringList report = NetReport::text(net, local(21, 0)).split(u'\n');
    // Index 4 comes after the title, date, Started and Ended lines. With neither a frequency nor a
    // mode the radio line is left out, so net control moves up into that place.
    QCOMPARE(report.at(4), line.isEmpty() ? QStringLiteral("Net control: K5ABC Bob") : line);
}

void NetReportTest::linesStayShort()
{
    // The long name, the long list of late calls and the long destination each force a line to
    // wrap.
    HistoryNet net = ExportNets::dorvaNet();
    net.netControlName = QStringLiteral("Robert Alexander Montgomery-Fitzwilliam the Third, Esquire, of Dallas");
    QStringList calls;
    for (int i = 0; i < 30; ++i) {
        // Each call is KD5L, then a letter cycling through A to Z, then the index. For example, i
        // = 27 gives KD5LB27, so all 30 calls differ.
        const QString call = QStringLiteral("KD5L%1").arg(QChar(u'A' + i % 26)) + QString::number(i);
        net.checkins.append(ExportNets::station(call, local(19, 31)));
        net.checkins.last().late = true;
        calls << call;
    }
    // The embedded newline and a 90-letter word with no break point test wrapping on text that
    // cannot simply be split at spaces.
    net.traffic[0].destination = QStringLiteral("Fort Worth\nTexas, by way of a very long and winding road through ")
        + QString(90, u'j');
    const QString text = NetReport::text(net, local(21, 0));
    for (const QString &line : text.split(u'\n'))
        QVERIFY2(line.size() < 70, qPrintable(line));
    // Wrapping loses no word and breaks the long one only at the line's end.
    const QString joined = text.split(u'\n').join(u' ').simplified();
    // joined puts the wrapped lines back into one line, so an item split across lines compares as
    // if it had never been wrapped.
    QVERIFY(joined.contains(QStringLiteral("Net control: K5ABC Robert Alexander Montgomery-Fitzwilliam the Third,")));
    // 30 added late check-ins plus the fixture's KD5LAT make 31, listed in the order they were
    // added.
    QVERIFY(joined.contains(QStringLiteral("Late check-ins: 31 (KD5LAT, ") + calls.join(QStringLiteral(", ")) + u')'));
    QVERIFY(joined.contains(QStringLiteral("for Fort Worth Texas, by way")));
    // All 90 j's survive, so splitting the long word dropped none of its letters.
    QCOMPARE(joined.count(u'j'), 90);
    // A continued line is indented, so the reader sees where an item goes on.
    QVERIFY(text.contains(QStringLiteral("\n    ")));
}

void NetReportTest::quietNet()
{
    // A default HistoryNet with only a start, an end, a net control call and one check-in.
    HistoryNet net;
    net.startedAt = local(19, 0);
    net.endedAt = local(19, 5);
    net.netControlCall = QStringLiteral("K5ABC");
    // Net control's own check-in is the only one, so QNI is 1.
    net.checkins = {ExportNets::station(QStringLiteral("K5ABC"), local(19, 0))};
    // Compared with the full report there is no radio line, no name after the call, no relay list
    // and no club-flag lines such as EOC staff.
    const QStringList expected{
        QStringLiteral("NET REPORT"),     QStringLiteral("Date: 2026-12-13"), QStringLiteral("Started: 19:00"),
        QStringLiteral("Ended: 19:05 (5 minutes)"), QStringLiteral("Net control: K5ABC"), QStringLiteral("QNI: 1"),
        QStringLiteral("QTC: 0"),         QStringLiteral("Late check-ins: 0"), QStringLiteral("Rechecks: 0"),
        QStringLiteral("Relays: 0"),      QStringLiteral("Mobile: 0"),        QStringLiteral("Short time: 0"),
        QStringLiteral("Traffic listed: 0"), QString(),
    };
    QCOMPARE(NetReport::text(net, local(21, 0)).split(u'\n'), expected);
}
