#pragma once

#include <QString>
#include <QtGlobal>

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
// The figures are read as numbers (leading numeric part, 0 when none) and written back as
// decimal text; they are held in wide integers, so a busy month never wraps to a negative
// count. Traffic is never counted here, only carried over; the new-member list and the
// report's subject belong to the report windows.
void AddNetToMonth(SettingsStore &store, int checkinsFigure);
void ResetMonth(SettingsStore &store);

// One stored figure of section "Report" ("Sessions", "Checkins", "Traffic") as the
// tallies read it: the leading numeric part rounded to a whole number, 0 when the key is
// absent or holds no number.
qint64 readMonthlyFigure(const SettingsStore &store, const QString &key);
