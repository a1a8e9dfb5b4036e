/*
 * Turns an attendance report's three lists into table contents. Each builder sets a title and
 * column captions, then maps each report entry, in the report's order, to a row of cells. Every
 * cell carries both its display text and a sort key, so a table can show plain strings while
 * sorting numbers and dates by value.
 */
#include "AttendanceTableContent.h"

#include "AttendanceReport.h"

#include <QDate>

AttendanceCell AttendanceCell::of(const QString &text)
{
    // Text sorts by the same string it shows, so a name column orders alphabetically.
    return {text, text};
}

AttendanceCell AttendanceCell::of(int number)
{
    // The int itself is the key, so 10 sorts after 9, not before it as the text "10" would.
    return {QString::number(number), number};
}

AttendanceCell AttendanceCell::of(const QDate &date)
{
    // A null date sorts before every real one: never heard is the longest silence.
    return {dateText(date), date};
}

QString AttendanceCell::dateText(const QDate &date)
{
    // A fixed yyyy-MM-dd rather than the locale's format, so exported and printed days read the
    // same everywhere and their text compares in date order.
    return date.isNull() ? QStringLiteral("never") : date.toString(QStringLiteral("yyyy-MM-dd"));
}

AttendanceTableContent AttendanceTableContent::regulars(const AttendanceReport &report)
{
    // Each row appended below lists its cells in this caption order: call, name, count, day.
    AttendanceTableContent content{QStringLiteral("Regulars"),
                                   {QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Check-ins"),
                                    QStringLiteral("Last heard")},
                                   {}};
    for (const StationAttendance &station : report.regulars) {
        content.rows.append({AttendanceCell::of(station.call), AttendanceCell::of(station.name),
                             AttendanceCell::of(station.checkins), AttendanceCell::of(station.lastHeard)});
    }
    return content;
}

AttendanceTableContent AttendanceTableContent::lapsed(const AttendanceReport &report)
{
    // The week count goes into the title, e.g. lapsedWeeks 8 gives "Not heard in 8 weeks".
    AttendanceTableContent content{QStringLiteral("Not heard in %1 weeks").arg(report.lapsedWeeks),
                                   {QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Last heard")},
                                   {}};
    for (const LapsedMember &member : report.lapsed) {
        content.rows.append(
            {AttendanceCell::of(member.call), AttendanceCell::of(member.name), AttendanceCell::of(member.lastHeard)});
    }
    return content;
}

AttendanceTableContent AttendanceTableContent::firstTimers(const AttendanceReport &report)
{
    AttendanceTableContent content{QStringLiteral("First-timers"),
                                   {QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("First check-in")},
                                   {}};
    for (const FirstTimer &station : report.firstTimers) {
        content.rows.append({AttendanceCell::of(station.call), AttendanceCell::of(station.name),
                             AttendanceCell::of(station.firstHeard)});
    }
    return content;
}
