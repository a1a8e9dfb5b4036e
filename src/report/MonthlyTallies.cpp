#include "MonthlyTallies.h"

#include "platform/SettingsStore.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

using namespace ReportKeys;

qint64 readMonthlyFigure(const SettingsStore &store, const QString &key)
{
    // Halves round to even, as the figures always have; the bound keeps a figure typed
    // with a huge exponent from overflowing the conversion.
    constexpr double Bound = 1e15;
    const double number = SettingValue::leadingNumber(store.ReadSetting(Section, key));
    return qint64(std::nearbyint(std::clamp(number, -Bound, Bound)));
}

void AddNetToMonth(SettingsStore &store, int checkinsFigure)
{
    // The net handles its traffic on the air; this program does not count it.
    constexpr qint64 netTraffic = 0;
    const qint64 sessions = readMonthlyFigure(store, Sessions) + 1;
    const qint64 checkins = readMonthlyFigure(store, Checkins) + checkinsFigure;
    const qint64 traffic = readMonthlyFigure(store, Traffic) + netTraffic;
    store.WriteSetting(Section, Sessions, QString::number(sessions));
    store.WriteSetting(Section, Checkins, QString::number(checkins));
    store.WriteSetting(Section, Traffic, QString::number(traffic));
}

void ResetMonth(SettingsStore &store)
{
    store.WriteSetting(Section, Sessions, QStringLiteral("0"));
    store.WriteSetting(Section, Checkins, QStringLiteral("0"));
    store.WriteSetting(Section, ResetReport, QStringLiteral("True"));
}
