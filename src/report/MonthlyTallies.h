#pragma once

#include <QString>
#include <QtGlobal>

class SettingsStore;

// The month's report figures kept in section "Report" of the settings store: a net adds
// itself once when the program ends with Yes, and the report window resets the month.
// The figures are read as numbers (leading numeric part, 0 when none or when beyond the
// bound that keeps every sum exact) and written back as decimal text; they are held in
// wide integers, so a busy month never wraps to a negative count. Each command's figures
// reach the file together. Traffic is never counted here, only carried over; the
// new-member list and the report's subject belong to the report windows.
void addNetToMonth(SettingsStore &store, int checkinsFigure);
void resetMonth(SettingsStore &store);

// The stored figure under `key` of section "Report", as a whole number.
qint64 monthFigure(const SettingsStore &store, const QString &key);
