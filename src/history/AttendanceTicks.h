#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One labelled tick of the attendance chart's time axis.
struct AttendanceTick
{
    QDateTime at;
    QString label;
    bool operator==(const AttendanceTick &) const = default;
};

// Where the attendance chart's time axis puts its ticks, so each point reads as the day it
// is: over a short period a tick on each net ("3 Nov", at the net's own time, so the point
// sits on it), over a long one a tick on each month's first day ("Jan\n2026", "Feb" ...),
// every second, third, sixth or twelfth month when the period is longer still.
namespace AttendanceTicks {

// Up to this many days from the first net to the last the ticks name the nets' days;
// beyond, the months, at most MostMonthTicks of them.
constexpr int ShortPeriodDays = 62;
constexpr int MostMonthTicks = 13;   // a year, and a month start either side

// `netStarts` in time order; the ticks lie between `from` and `to` (the axis's ends).
QList<AttendanceTick> forNets(const QList<QDateTime> &netStarts, const QDateTime &from, const QDateTime &to);

} // namespace AttendanceTicks
