#pragma once

#include "platform/Clock.h"

// A clock that shows whatever time the test sets.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime time = QDateTime(QDate(2026, 12, 15), QTime(19, 0))) : time(time) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};
