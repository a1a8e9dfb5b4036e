#pragma once

#include <QDateTime>

// Where the program reads the time of day; tests set it instead of waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same moment in UTC, for a stamp that is stored rather than shown: it needs no
    // look at the local time zone (the system reads its zone file for each local time).
    virtual QDateTime nowUtc() const { return now().toUTC(); }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};
