#pragma once

#include <QDateTime>
#include <QString>

// The boxes of an ICS 309 communications log that are not log lines: the incident, the
// operational period, the net and its radio operator, who prepared the log and when.
struct Ics309Header
{
    QString incidentName;
    QDateTime periodFrom;
    QDateTime periodTo;
    QString netNameOrPosition;
    QString operatorName;
    QString operatorCall;
    QString preparedByName;
    QString preparedByCall;
    QDateTime preparedAt;
    bool operator==(const Ics309Header &) const = default;
};
