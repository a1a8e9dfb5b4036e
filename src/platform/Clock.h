#pragma once

#include <QDate>
#include <QDateTime>
#include <QMutex>

// Where the program reads the time of day; tests set it instead of waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same moment in UTC, for a stamp that is stored rather than shown: it needs no
    // look at the local time zone (the system reads its zone file for each local time).
    virtual QDateTime nowUtc() const { return now().toUTC(); }
    // Today's local date.
    virtual QDate today() const { return now().date(); }
};

// The computer's clock. Today's date is worked out at most once a minute and at each
// local midnight, so a check-in that asks for it costs no look at the zone file.
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
    QDate today() const override;

private:
    mutable QMutex mutex_;   // the history and journal threads may ask too
    mutable QDate today_;
    mutable qint64 validFromMs_ = 0;
    mutable qint64 validUntilMs_ = 0;
};
