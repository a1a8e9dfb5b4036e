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
    const double number = SettingValue::leadingNumber(store.readSetting(Report, key));
    return qint64(std::nearbyint(std::clamp(number, -Bound, Bound)));
}

} // namespace

void addNetToMonth(SettingsStore &store, int checkinsFigure)
{
    // The net handles its traffic on the air; this program does not count it.
    constexpr qint64 netTraffic = 0;
    const qint64 sessions = readFigure(store, Sessions) + 1;
    const qint64 checkins = readFigure(store, Checkins) + checkinsFigure;
    const qint64 traffic = readFigure(store, Traffic) + netTraffic;
    store.writeSetting(Report, Sessions, QString::number(sessions));
    store.writeSetting(Report, Checkins, QString::number(checkins));
    store.writeSetting(Report, Traffic, QString::number(traffic));
}

void resetMonth(SettingsStore &store)
{
    store.writeSetting(Report, Sessions, QStringLiteral("0"));
    store.writeSetting(Report, Checkins, QStringLiteral("0"));
    store.writeSetting(Report, QStringLiteral("ResetReport"), QStringLiteral("True"));
}
