/*
 * Converts between month numbers and the month chooser's capitalised English names, and picks the
 * year a report month belongs to: a month later in the year than today's is taken as last year's.
 */
#include "ReportMonth.h"

#include <QDate>
#include <QStringList>

namespace {
const QStringList MonthNames = {
    QStringLiteral("JANUARY"), QStringLiteral("FEBRUARY"), QStringLiteral("MARCH"), QStringLiteral("APRIL"),
    QStringLiteral("MAY"), QStringLiteral("JUNE"), QStringLiteral("JULY"), QStringLiteral("AUGUST"),
    QStringLiteral("SEPTEMBER"), QStringLiteral("OCTOBER"), QStringLiteral("NOVEMBER"), QStringLiteral("DECEMBER"),
};
}

namespace ReportMonth {

QString nameOf(int month)
{
    // QStringList::value gives an empty string for any index outside 0 to 11, so month 0, 13 or a
    // negative month names nothing.
    return MonthNames.value(month - 1);
}

int numberOf(const QString &name)
{
    for (qsizetype i = 0; i < MonthNames.size(); ++i) {
        if (MonthNames.at(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

QString yearFor(const QDate &today, const QString &reportMonth)
{
    // With today in January and "DECEMBER", 12 > 1 gives last year; a name that cannot be read
    // gives 0, which is never above today's month, so it gets this year.
    const int year = numberOf(reportMonth) > today.month() ? today.year() - 1 : today.year();
    return QString::number(year);
}

} // namespace ReportMonth
