/*
 * Cuts the day and the month's name out of formatted date text.
 */
#include "StartupValues.h"

#include <QDate>
#include <QLocale>

QString StartupValues::todayDayOf(const QDate &today)
{
    return today.toString(QStringLiteral("MM/dd/yyyy")).mid(3, 2);
}

QString StartupValues::reportMonthOf(const QDate &today, const QLocale &locale)
{
    const QString text = locale.toString(today, QStringLiteral("dddd,MMMM,dd"));
    // After the first comma, chopped(3) drops the ",dd" day.
    return text.mid(text.indexOf(u',') + 1).chopped(3);
}
