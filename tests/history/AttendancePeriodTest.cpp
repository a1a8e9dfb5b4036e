/*
 * Checks the first day that AttendanceDays::of gives for each AttendancePeriod from a given today;
 * in every row the last day is today itself.
 */
#include "AttendancePeriodTest.h"

#include "history/AttendancePeriod.h"

#include <QTest>

void AttendancePeriodTest::daysOfEachPeriod_data()
{
    QTest::addColumn<AttendancePeriod>("period");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");

    QTest::newRow("month") << AttendancePeriod::ThisMonth << QDate(2026, 12, 13) << QDate(2026, 12, 1);
    QTest::newRow("month, first day") << AttendancePeriod::ThisMonth << QDate(2026, 3, 1) << QDate(2026, 3, 1);
    QTest::newRow("year") << AttendancePeriod::ThisYear << QDate(2026, 12, 13) << QDate(2026, 1, 1);
    // Counting back 12 months from 13 Dec 2026 starts on the day after the same date a year back,
    // 14 Dec 2025.
    QTest::newRow("12 months") << AttendancePeriod::Last12Months << QDate(2026, 12, 13) << QDate(2025, 12, 14);
    // A leap day a year back has no twin: the year before's 28 February ends it.
    QTest::newRow("12 months from a leap day") << AttendancePeriod::Last12Months << QDate(2028, 2, 29) << QDate(2027, 3, 1);
    // All has no first day, shown as a null QDate.
    QTest::newRow("all") << AttendancePeriod::All << QDate(2026, 12, 13) << QDate();
}

void AttendancePeriodTest::daysOfEachPeriod()
{
    QFETCH(AttendancePeriod, period);
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    const AttendanceDays days = AttendanceDays::of(period, today);
    QCOMPARE(days.first, first);
    QCOMPARE(days.last, today);
}
