#include "AttendanceTicks.h"

namespace AttendanceTicks {

namespace {

// Day ticks stay readable side by side up to this many.
constexpr int MostDayTicks = 8;

QList<AttendanceTick> dayTicks(const QList<QDateTime> &netStarts)
{
    // The first net of each day stands for the day.
    QList<QDateTime> days;
    for (const QDateTime &start : netStarts) {
        if (days.isEmpty() || days.last().date() != start.date())
            days.append(start);
    }
    const qsizetype every = (days.size() + MostDayTicks - 1) / MostDayTicks;
    QList<AttendanceTick> ticks;
    for (qsizetype i = 0; i < days.size(); i += every)
        ticks.append({days.at(i), days.at(i).date().toString(QStringLiteral("d MMM"))});
    return ticks;
}

QList<AttendanceTick> monthTicks(const QDateTime &from, const QDateTime &to)
{
    QDate month(from.date().year(), from.date().month(), 1);
    if (month.startOfDay() < from)
        month = month.addMonths(1);
    QList<QDate> months;
    for (; month.startOfDay() <= to; month = month.addMonths(1))
        months.append(month);

    // Steps that divide the year, so the ticks land on the same months every year.
    int step = 1;
    for (const int wider : {2, 3, 6, 12}) {
        if (months.size() <= MostMonthTicks * step)
            break;
        step = wider;
    }
    // Labels must differ from one another: a year of single months names the year on the
    // first and on each January; wider steps name it on every tick. The year goes on a
    // line of its own, so the labels stay narrow.
    QList<AttendanceTick> ticks;
    for (const QDate &first : months) {
        if ((first.month() - 1) % step != 0)
            continue;
        QString format = QStringLiteral("MMM\nyyyy");
        if (step == 12)
            format = QStringLiteral("yyyy");
        else if (step == 1 && !ticks.isEmpty() && first.month() != 1)
            format = QStringLiteral("MMM");
        ticks.append({first.startOfDay(), first.toString(format)});
    }
    return ticks;
}

} // namespace

QList<AttendanceTick> forNets(const QList<QDateTime> &netStarts, const QDateTime &from, const QDateTime &to)
{
    if (netStarts.isEmpty())
        return {};
    if (netStarts.first().daysTo(netStarts.last()) <= ShortPeriodDays)
        return dayTicks(netStarts);
    return monthTicks(from, to);
}

} // namespace AttendanceTicks
