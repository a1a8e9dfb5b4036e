#pragma once

#include <QString>

class QDate;

// The month a report is for, as the month chooser names it ("JANUARY" to "DECEMBER"),
// and the year that goes with it: a month later in the year than today's was last
// year's, so a December report sent in January names the year before.
namespace ReportMonth {

// "JANUARY" for 1 to "DECEMBER" for 12; empty for any other number.
QString nameOf(int month);
// 1 to 12 for an English month name in any case; 0 for any other text (a month name in
// another language is taken for the current month).
int numberOf(const QString &name);
QString yearFor(const QDate &today, const QString &reportMonth);

} // namespace ReportMonth
