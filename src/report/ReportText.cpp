#include "ReportText.h"

namespace {
const QString LineEnd = QStringLiteral("\r\n");
}

QString ReportText::clipboardText() const
{
    return subject + LineEnd + LineEnd + body;
}

ReportText buildReportText(const QString &month, const QString &year, qint64 sessions, qint64 checkins)
{
    ReportText report;
    report.subject = QStringLiteral("Kestrelo Net REPORT FOR ") + month + QLatin1Char(' ') + year;
    report.body = QStringLiteral("SESSIONS CALLED: ") + QString::number(sessions) + LineEnd
        + QStringLiteral("TOTAL CHECKINS: ") + QString::number(checkins) + LineEnd.repeated(5)
        + QStringLiteral("THIS NET REPORT WAS SENT VIA THE Kestrelo PROGRAM");
    return report;
}
