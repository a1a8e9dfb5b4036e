#pragma once

#include <QString>

class QDate;
class QLocale;

// The facts fixed once at start-up that the whole run shares: the day of the month, the
// program's folders, the screen's size and the report's month. Start-up measures them and
// hands them on; nothing updates them when the program runs past midnight.
class StartupValues
{
public:
    QString todayDay;          // "05": two characters from the fourth of "mm/dd/yyyy"
    QString programFolder;     // ends with a slash
    QString netFolderName;
    int screenWidthPx = 0;     // 0 until measured
    int screenHeightPx = 0;
    QString reportMonth;       // the main window sets it when it loads

    static QString todayDayOf(const QDate &today);
    // The month's full name, cut from "dddd,mmmm,dd" as the system writes the date.
    static QString reportMonthOf(const QDate &today, const QLocale &locale);
};
