#pragma once

#include <QString>

// The month's report as it is sent: a subject naming the month and year, and a body of
// two figure lines and a closing line. The clipboard takes the subject, an empty line
// and the body; lines end in CR LF and the last one has no break.
class ReportText
{
public:
    QString subject;
    QString body;

    QString clipboardText() const;
};

ReportText buildReportText(const QString &month, const QString &year, qint64 sessions, qint64 checkins);
