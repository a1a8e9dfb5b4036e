#pragma once

#include <QString>

// The in-memory copy of one member record, plus the check-in mark of the current net:
// checkedIn holds the slot's own number while the member is in the stations list, else 0.
class RosterSlot
{
public:
    QString call;
    QString name;
    QString qth;
    qint16 checkedIn = 0;

    bool isBlank() const { return call.isEmpty(); }
};
