/*
 * Keeps last-heard dates keyed by callKey and derives an on-air greeting from the gap between a
 * call's date and today.
 */
#include "StationHistory.h"

#include "CallKey.h"

void StationHistory::setLastHeard(const QHash<QString, QDate> &lastHeard)
{
    lastHeard_.clear();
    lastHeard_.reserve(lastHeard.size());
    for (auto it = lastHeard.cbegin(); it != lastHeard.cend(); ++it) {
        // Invalid dates are dropped, so those calls greet as first check-ins.
        if (it.value().isValid())
            lastHeard_.insert(callKey(it.key()), it.value());
    }
}

void StationHistory::recordHeard(const QString &call, const QDate &today)
{
    lastHeard_.insert(callKey(call), today);
}

QString StationHistory::greeting(const QString &call, const QDate &today, int weeks) const
{
    const auto found = lastHeard_.constFind(callKey(call));
    if (found == lastHeard_.cend())
        return QStringLiteral("FIRST CHECK-IN");
    const qint64 days = found.value().daysTo(today);
    const qint64 wholeWeeks = days / 7;
    // For example, with weeks 4, a gap of 30 days gives "BACK AFTER 4 WEEKS", while 28 days gives
    // empty. A gap under 7 days is always empty.
    if (days <= qint64(weeks) * 7 || wholeWeeks < 1)
        return {};
    return wholeWeeks == 1 ? QStringLiteral("BACK AFTER 1 WEEK") : QStringLiteral("BACK AFTER %1 WEEKS").arg(wholeWeeks);
}
