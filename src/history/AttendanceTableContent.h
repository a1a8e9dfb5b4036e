#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct AttendanceReport;
class QDate;

// One cell of an attendance table: the text shown, exported and printed, and the value
// it sorts by (numbers as numbers, dates as dates with "never" before every day).
struct AttendanceCell
{
    QString text;
    QVariant sortKey;

    static AttendanceCell of(const QString &text);
    static AttendanceCell of(int number);
    static AttendanceCell of(const QDate &date);
    // yyyy-MM-dd, or "never" for a null date.
    static QString dateText(const QDate &date);
};

// What one of the window's three tables shows for a report: its title, its column
// captions and its rows in the report's order.
struct AttendanceTableContent
{
    QString title;
    QStringList headers;
    QList<QList<AttendanceCell>> rows;

    static AttendanceTableContent regulars(const AttendanceReport &report);
    static AttendanceTableContent lapsed(const AttendanceReport &report);
    static AttendanceTableContent firstTimers(const AttendanceReport &report);
};
