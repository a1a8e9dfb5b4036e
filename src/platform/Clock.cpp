#include "Clock.h"

#include <QMutexLocker>

#include <algorithm>

QDate SystemClock::today() const
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const QMutexLocker lock(&mutex_);
    // A clock set back, or a minute gone, and the date is read again: a changed time zone
    // is seen within the minute.
    if (nowMs < validFromMs_ || nowMs >= validUntilMs_) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(nowMs);
        today_ = local.date();
        const qint64 midnightMs = QDateTime(today_.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        validFromMs_ = nowMs;
        validUntilMs_ = nowMs + 60 * 1000;
        if (midnightMs > nowMs)
            validUntilMs_ = std::min(validUntilMs_, midnightMs);
    }
    return today_;
}
