/*
 * Builds the month's report text: a subject naming the month and year, and a body of four figure
 * lines followed by five line breaks and a closing line. The clipboard form joins subject and body
 * with an empty line, and every break is CR LF.
 */
#include "ReportText.h"

namespace {
const QString LineEnd = QStringLiteral("\r\n");
}

QString ReportText::clipboardText() const
{
    return subject + LineEnd + LineEnd + body;
}

QString ReportText::averageText(qint64 sessions, qint64 checkins)
{
    // A month with no sessions, or a negative count, gives "0" instead of dividing by zero.
    if (sessions <= 0)
        return QStringLiteral("0");
    // One decimal, rounded by QString::number: 25 check-ins over 2 sessions gives "12.5", and 10
    // over 3 gives "3.3".
    return QString::number(double(checkins) / double(sessions), 'f', 1);
}

ReportText buildReportText(const QString &month, const QString &year, qint64 sessions, qint64 checkins, qint64 traffic)
{
    ReportText report;
    report.subject = QStringLiteral("Kestrelo Net REPORT FOR ") + month + QLatin1Char(' ') + year;
    report.body = QStringLiteral("SESSIONS CALLED: ") + QString::number(sessions) + LineEnd
        + QStringLiteral("TOTAL CHECKINS: ") + QString::number(checkins) + LineEnd
        + QStringLiteral("TOTAL TRAFFIC: ") + QString::number(traffic) + LineEnd
        + QStringLiteral("AVERAGE CHECKINS PER NET: ") + ReportText::averageText(sessions, checkins) + LineEnd.repeated(5)
        + QStringLiteral("THIS NET REPORT WAS SENT VIA THE Kestrelo PROGRAM");
    return report;
}
