#pragma once

#include "HistoryLocation.h"

#include <QString>
#include <QStringList>

class SettingsStore;

// Where the history is kept, as the settings file remembers it (section "History"). A
// password is never stored: libpq's own password file serves, or the program asks for it
// and keeps it for the run. Stored values that cannot be used give the default file.
class HistorySettings
{
public:
    // `problem`, when given, receives why the stored values were not used (empty when
    // they were, or when nothing was stored).
    static HistoryLocation read(const SettingsStore &store, QString *problem = nullptr);
    static void write(SettingsStore &store, const HistoryLocation &location);
    // libpq's sslmode values, weakest first.
    static QStringList sslModes();
};
