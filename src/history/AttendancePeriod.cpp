/*
 * Turns a period and today's date into the span of days it covers and a caption. Every span ends
 * today.
 */
#include "AttendancePeriod.h"

AttendanceDays AttendanceDays::of(AttendancePeriod period, const QDate &today)
{
    switch (period) {
    case AttendancePeriod::ThisMonth:
        return {QDate(today.year(), today.month(), 1), today};
    case AttendancePeriod::ThisYear:
        return {QDate(today.year(), 1, 1), today};
    case AttendancePeriod::Last12Months:
        // A year back plus one day, so that calendar day of last year is not counted alongside
        // today.
        return {today.addYears(-1).addDays(1), today};
    case AttendancePeriod::All:
        break;
    }
    // All, or any value not handled above, gets a null first day, which means from the first net
    // on record.
    return {QDate(), today};
}

QString AttendanceDays::caption(AttendancePeriod period)
{
    switch (period) {
    case AttendancePeriod::ThisMonth:
        return QStringLiteral("This month");
    case AttendancePeriod::ThisYear:
        return QStringLiteral("This year");
    case AttendancePeriod::Last12Months:
        return QStringLiteral("Last 12 months");
    case AttendancePeriod::All:
        break;
    }
    return QStringLiteral("All nets");
}
