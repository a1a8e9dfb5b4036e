/*
 * Reads, adds to and resets the month's report figures in the settings store. Each stored figure
 * is clamped to plus or minus MaxMonthFigure and rounded to a whole number, and a typed figure is
 * checked against the same bound.
 */
#include "MonthlyTallies.h"

#include "platform/SettingsStore.h"

#include <cmath>

using namespace ReportKeys;

namespace {

// 10^15 lies below 2^53, so the bound, and every figure inside it, is exact as a double.
constexpr double FigureBound = double(MaxMonthFigure);

} // namespace

qint64 monthFigure(const SettingsStore &store, const QString &key)
{
    // Halves round to even, as the figures always have.
    return qint64(std::nearbyint(SettingValue::boundedNumber(store.readSetting(Section, key), -FigureBound, FigureBound, 0)));
}

std::optional<qint64> typedMonthFigure(const QString &text)
{
    const QString digits = text.trimmed();
    // Eighteen digits cannot overflow; the bound then decides.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // At most 18 characters, all of them digits, so the conversion neither fails nor overflows; "
    // 42 " gives 42.
    const qint64 value = digits.toLongLong();
    if (value > MaxMonthFigure)
        return std::nullopt;
    return value;
}

void addNetToMonth(SettingsStore &store, int checkinsFigure, int netTraffic)
{
    // The batch makes the three figures reach the file together.
    const SettingsStore::Batch batch(store);
    // A stored figure is at most 10^15 and an int adds at most about 2.1 × 10^9, so each sum stays
    // exact in qint64.
    const qint64 sessions = monthFigure(store, Sessions) + 1;
    const qint64 checkins = monthFigure(store, Checkins) + checkinsFigure;
    const qint64 traffic = monthFigure(store, Traffic) + netTraffic;
    store.writeSetting(Section, Sessions, QString::number(sessions));
    store.writeSetting(Section, Checkins, QString::number(checkins));
    store.writeSetting(Section, Traffic, QString::number(traffic));
}

void resetMonth(SettingsStore &store)
{
    const SettingsStore::Batch batch(store);
    store.writeSetting(Section, Sessions, QStringLiteral("0"));
    store.writeSetting(Section, Checkins, QStringLiteral("0"));
    // The report shows the month's traffic, so a new month starts it from 0 too.
    store.writeSetting(Section, Traffic, QStringLiteral("0"));
    // The reset is recorded as "True" in the same batch as the zeroed figures.
    store.writeSetting(Section, ResetReport, QStringLiteral("True"));
}
