#include "MonthlyTallies.h"

#include "platform/SettingsStore.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

const QString Report = QStringLiteral("Report");
const QString Sessions = QStringLiteral("Sessions");
const QString Checkins = QStringLiteral("Checkins");
const QString Traffic = QStringLiteral("Traffic");

// A stored figure as a whole number. Halves round to even, as the figures always have;
// the bound keeps a figure typed with a huge exponent from overflowing the conversion.
qint64 readFigure(const SettingsStore &store, const QString &key)
{
    constexpr double Bound = 1e15;
    const double number = SettingValue::leadingNumber(store.ReadSetting(Report, key));
    return qint64(std::nearbyint(std::clamp(number, -Bound, Bound)));
}

} // namespace

void AddNetToMonth(SettingsStore &store, int checkinsFigure)
{
    // The net handles its traffic on the air; this program does not count it.
    constexpr qint64 netTraffic = 0;
    const qint64 sessions = readFigure(store, Sessions) + 1;
    const qint64 checkins = readFigure(store, Checkins) + checkinsFigure;
    const qint64 traffic = readFigure(store, Traffic) + netTraffic;
    store.WriteSetting(Report, Sessions, QString::number(sessions));
    store.WriteSetting(Report, Checkins, QString::number(checkins));
    store.WriteSetting(Report, Traffic, QString::number(traffic));
}

void ResetMonth(SettingsStore &store)
{
    store.WriteSetting(Report, Sessions, QStringLiteral("0"));
    store.WriteSetting(Report, Checkins, QStringLiteral("0"));
    store.WriteSetting(Report, QStringLiteral("ResetReport"), QStringLiteral("True"));
}
