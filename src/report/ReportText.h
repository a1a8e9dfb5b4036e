#pragma once

#include <QString>

// The month's report as it is sent: a subject naming the month and year, and a body of
// four figure lines (sessions, check-ins, traffic, check-ins per net) and a closing line. The clipboard takes the subject, an empty line
// and the body; lines end in CR LF and the last one has no break.
class ReportText
{
public:
    QString subject;
    QString body;

    QString clipboardText() const;
    // Check-ins per net to one decimal ("12.5"); "0" for a month without nets.
    static QString averageText(qint64 sessions, qint64 checkins);
};

ReportText buildReportText(const QString &month, const QString &year, qint64 sessions, qint64 checkins, qint64 traffic);
