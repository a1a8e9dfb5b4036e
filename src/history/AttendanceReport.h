#pragma once

#include "AttendancePeriod.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One net's attendance: when it began and how many stations checked in.
struct NetAttendance
{
    QDateTime startedAt;
    int checkins = 0;
    bool operator==(const NetAttendance &) const = default;
};

// A station's check-ins within the period, and the last day it was heard at all.
struct StationAttendance
{
    QString call;
    QString name;
    int checkins = 0;
    QDate lastHeard;
    bool operator==(const StationAttendance &) const = default;
};

// A member of the member file not heard for the set number of weeks; a null lastHeard
// means never heard in any net on record.
struct LapsedMember
{
    QString call;
    QString name;
    QDate lastHeard;
    bool operator==(const LapsedMember &) const = default;
};

// A station whose first check-in ever falls within the period.
struct FirstTimer
{
    QString call;
    QString name;
    QDate firstHeard;
    bool operator==(const FirstTimer &) const = default;
};

// Everything the attendance window shows for one period, read from the history in one go.
// The lists come sorted as shown: nets oldest first, regulars by most check-ins, lapsed
// members longest silent first (never heard before all), first-timers by their first day.
struct AttendanceReport
{
    AttendancePeriod period = AttendancePeriod::ThisMonth;
    AttendanceDays days;
    QList<NetAttendance> nets;
    QList<StationAttendance> regulars;
    int lapsedWeeks = 8;
    QList<LapsedMember> lapsed;
    QList<FirstTimer> firstTimers;

    int totalCheckins() const
    {
        int total = 0;
        for (const NetAttendance &net : nets)
            total += net.checkins;
        return total;
    }
    double averageCheckins() const { return nets.isEmpty() ? 0.0 : double(totalCheckins()) / double(nets.size()); }
};
