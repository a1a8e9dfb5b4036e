#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class SettingsStore;

// Where the month's report lives in the settings store.
namespace ReportKeys {
inline const QString Section = QStringLiteral("Report");
inline const QString Sessions = QStringLiteral("Sessions");
inline const QString Checkins = QStringLiteral("Checkins");
inline const QString Traffic = QStringLiteral("Traffic");
inline const QString ResetReport = QStringLiteral("ResetReport");
inline const QString Subject = QStringLiteral("Subject");
// The month's new members, one per key "0" to "14".
inline const QString NewMemberSection = QStringLiteral("NewMember");
}

// The month's report figures kept in section "Report" of the settings store: a net adds
// itself once when the program ends with Yes, and the report window resets the month.
// The figures are read as numbers (leading numeric part, 0 when none or when beyond the
// bound that keeps every sum exact) and written back as decimal text; they are held in
// wide integers, so a busy month never wraps to a negative count. Each command's figures
// reach the file together. A net adds its traffic total (QTC) to the month's; the
// new-member list and the report's subject belong to the report windows.
void addNetToMonth(SettingsStore &store, int checkinsFigure, int netTraffic = 0);
void resetMonth(SettingsStore &store);

// The stored figure under `key` of section "Report", as a whole number; the report
// window and editor read the figures through this too.
qint64 monthFigure(const SettingsStore &store, const QString &key);

// The largest figure a month keeps: far beyond any club's month, and small enough that
// adding a net's figures stays exact.
constexpr qint64 MaxMonthFigure = 1'000'000'000'000'000;
// A figure as the operator typed it: a whole number from 0 to MaxMonthFigure in plain
// digits (spaces around it allowed); nothing for anything else.
std::optional<qint64> typedMonthFigure(const QString &text);
