/*
 * Checks AttendanceTicks::forNets, which picks labelled axis ticks for a list of net start times
 * within a from-to range. It also checks that AttendanceChart's category axis takes those ticks.
 * The rows go from two nets up to ten years of weekly nets, so the label step grows: each net's
 * day, every fourth day, month starts, quarters, years. Every tick must fall inside the range.
 */
#include "AttendanceTicksTest.h"

#include "history/AttendanceChart.h"
#include "history/AttendanceTicks.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QTest>

namespace {

// Parses "yyyy-MM-dd HH:mm" as local time; a malformed string gives an invalid QDateTime.
QDateTime at(const char *when)
{
    return QDateTime::fromString(QString::fromLatin1(when), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Start times one week apart from first; for example, weekly(x, 2) gives x and x plus 7 days.
QList<QDateTime> weekly(const char *first, int nets)
{
    QList<QDateTime> starts;
    for (int i = 0; i < nets; ++i)
        starts.append(at(first).addDays(7 * i));
    return starts;
}

} // namespace

void AttendanceTicksTest::ticks_data()
{
    QTest::addColumn<QList<QDateTime>>("nets");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QDateTime>("firstTick");

    // With few nets there is one tick per net, at its own start time, labelled with day and month.
    QTest::newRow("two nets in a month") << weekly("2026-11-03 19:00", 2) << at("2026-11-02 19:00")
                                         << at("2026-11-11 19:00") << QStringList{"3 Nov", "10 Nov"}
                                         << at("2026-11-03 19:00");
    // Two nets on one day share one label.
    QTest::newRow("two nets on one day") << QList<QDateTime>{at("2026-11-03 09:00"), at("2026-11-03 19:00")}
                                         << at("2026-11-02 09:00") << at("2026-11-04 19:00") << QStringList{"3 Nov"}
                                         << at("2026-11-03 09:00");
    QList<QDateTime> daily;
    for (int day = 0; day < 31; ++day)
        daily.append(at("2026-12-01 20:00").addDays(day));
    // 31 daily nets are labelled every fourth day from the first net: 1, 5, 9 and so on up to 29
    // Dec.
    QTest::newRow("a daily net, every fourth day named")
        << daily << at("2026-11-30 20:00") << at("2027-01-01 20:00")
        << QStringList{"1 Dec", "5 Dec", "9 Dec", "13 Dec", "17 Dec", "21 Dec", "25 Dec", "29 Dec"}
        << at("2026-12-01 20:00");
    // Ticks sit at midnight on each month start. The year goes on a second line at the first tick
    // and again at January.
    QTest::newRow("a year, on month starts")
        << weekly("2025-12-02 19:00", 52) << at("2025-11-25 12:00") << at("2026-12-03 12:00")
        << QStringList{"Dec\n2025", "Jan\n2026", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}
        << at("2025-12-01 00:00");
    // Quarter starts each carry their year. 1 Jan 2024 falls before from (10 Jan), so the first
    // tick is 1 Apr 2024.
    QTest::newRow("three years, by quarters")
        << weekly("2024-01-16 19:00", 154) << at("2024-01-10 12:00") << at("2026-12-20 12:00")
        << QStringList{"Apr\n2024", "Jul\n2024", "Oct\n2024", "Jan\n2025", "Apr\n2025", "Jul\n2025", "Oct\n2025", "Jan\n2026",
                       "Apr\n2026", "Jul\n2026", "Oct\n2026"}
        << at("2024-04-01 00:00");
    // Year starts are labelled by the year alone, and 1 Jan 2017 is the first one inside the
    // range.
    QTest::newRow("ten years, by years")
        << weekly("2016-12-06 19:00", 520) << at("2016-11-01 12:00") << at("2026-12-31 12:00")
        << QStringList{"2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}
        << at("2017-01-01 00:00");
    // No nets give no ticks, and firstTick is then not checked.
    QTest::newRow("no nets") << QList<QDateTime>{} << at("2026-11-01 00:00") << at("2026-11-30 00:00") << QStringList{}
                             << QDateTime();
}

void AttendanceTicksTest::ticks()
{
    QFETCH(QList<QDateTime>, nets);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, labels);
    QFETCH(QDateTime, firstTick);
    const QList<AttendanceTick> ticks = AttendanceTicks::forNets(nets, from, to);
    QStringList shown;
    for (const AttendanceTick &tick : ticks) {
        shown << tick.label;
        // Every tick must lie within from and to, both ends included.
        QVERIFY(tick.at >= from && tick.at <= to);
    }
    QCOMPARE(shown, labels);
    if (!ticks.isEmpty())
        QCOMPARE(ticks.first().at, firstTick);
}

void AttendanceTicksTest::chartAxisFollowsTheTicks()
{
    AttendanceChart chart;
    AttendanceReport report;
    // The nets are given newest first, yet the axis must still list 3 Nov before 10 Nov.
    report.nets = {{at("2026-11-10 19:00"), 7}, {at("2026-11-03 19:00"), 5}};
    chart.showNets(report);
    auto *view = chart.findChild<QChartView *>(QStringLiteral("chtAttendance"));
    const auto axes = view->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    auto *days = qobject_cast<QCategoryAxis *>(axes.first());
    QVERIFY(days);
    QCOMPARE(days->categoriesLabels(), (QStringList{"3 Nov", "10 Nov"}));
    // Each tick stands where its net's point is.
    QCOMPARE(days->endValue(QStringLiteral("3 Nov")), qreal(at("2026-11-03 19:00").toMSecsSinceEpoch()));
    // The axis reaches past the first and last ticks, so neither tick sits on the chart's edge.
    QVERIFY(days->min() < days->endValue(QStringLiteral("3 Nov")));
    QVERIFY(days->max() > days->endValue(QStringLiteral("10 Nov")));

    // Another period replaces the ticks rather than adding to them.
    report.nets = {{at("2026-12-01 19:00"), 4}};
    chart.showNets(report);
    // days is the axis pointer taken before, so showNets must keep that axis object and refill it.
    QCOMPARE(days->categoriesLabels(), (QStringList{"1 Dec"}));
}
