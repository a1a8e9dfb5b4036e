#pragma once

#include <QDate>
#include <QString>

// The spans of time the attendance window can be asked about, and the days each one
// covers on a given day: this month and this year up to today, the twelve months that end
// today, or every net on record.
enum class AttendancePeriod { ThisMonth, ThisYear, Last12Months, All };

class AttendanceDays
{
public:
    QDate first;   // null for All: from the first net on record
    QDate last;    // today, the last day counted

    static AttendanceDays of(AttendancePeriod period, const QDate &today);
    static QString caption(AttendancePeriod period);
};
