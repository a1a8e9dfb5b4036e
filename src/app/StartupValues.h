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
    QString TodayDay;          // "05": two characters from the fourth of "mm/dd/yyyy"
    QString ProgramFolder;     // ends with a slash
    QString NetFolderName;
    int ScreenWidthPx = 0;     // 0 until measured
    int ScreenHeightPx = 0;
    QString ReportMonth;       // the main window sets it when it loads

    static QString todayDayOf(const QDate &today);
    // The month's full name, cut from "dddd,mmmm,dd" as the system writes the date.
    static QString reportMonthOf(const QDate &today, const QLocale &locale);
};
