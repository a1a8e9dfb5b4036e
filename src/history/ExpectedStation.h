#pragma once

#include <QList>
#include <QString>

// A station the roll call expects tonight: heard in `heardIn` of the last `ofNets` nets.
struct ExpectedStation
{
    QString call;
    QString name;
    int heardIn = 0;
    int ofNets = 0;
    bool operator==(const ExpectedStation &) const = default;
};

using ExpectedStations = QList<ExpectedStation>;
