#include "MonthlyTallies.h"

#include "platform/SettingsStore.h"

#include <cmath>

namespace {

const QString Report = QStringLiteral("Report");
const QString Sessions = QStringLiteral("Sessions");
const QString Checkins = QStringLiteral("Checkins");
const QString Traffic = QStringLiteral("Traffic");

// Far beyond any club's month, and small enough that adding a net's figures stays exact.
constexpr double FigureBound = 1e15;

} // namespace

qint64 monthFigure(const SettingsStore &store, const QString &key)
{
    // Halves round to even, as the figures always have.
    return qint64(std::nearbyint(SettingValue::boundedNumber(store.readSetting(Report, key), -FigureBound, FigureBound, 0)));
}

void addNetToMonth(SettingsStore &store, int checkinsFigure)
{
    // The net handles its traffic on the air; this program does not count it.
    constexpr qint64 netTraffic = 0;
    const SettingsStore::Batch batch(store);
    const qint64 sessions = monthFigure(store, Sessions) + 1;
    const qint64 checkins = monthFigure(store, Checkins) + checkinsFigure;
    const qint64 traffic = monthFigure(store, Traffic) + netTraffic;
    store.writeSetting(Report, Sessions, QString::number(sessions));
    store.writeSetting(Report, Checkins, QString::number(checkins));
    store.writeSetting(Report, Traffic, QString::number(traffic));
}

void resetMonth(SettingsStore &store)
{
    const SettingsStore::Batch batch(store);
    store.writeSetting(Report, Sessions, QStringLiteral("0"));
    store.writeSetting(Report, Checkins, QStringLiteral("0"));
    store.writeSetting(Report, QStringLiteral("ResetReport"), QStringLiteral("True"));
}
