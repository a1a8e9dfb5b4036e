#pragma once

#include "RadioReading.h"

#include <QString>

class SettingsStore;

// The radio as the settings file remembers it (section "Radio"): the net's frequency
// and mode as set by hand, and whether to read them from the radio through a running
// rigctld instead. A stored value that cannot be used gives its default; the others
// stay in use.
struct RigSettings
{
    static constexpr int DefaultPort = 4532;

    qint64 frequencyHz = 0;   // 0 when not set
    QString mode;             // ADIF name, or empty
    bool fromRadio = false;
    QString host = QStringLiteral("localhost");
    int port = DefaultPort;

    // `problem`, when given, receives why a stored value was not used (empty when all were).
    static RigSettings read(const SettingsStore &store, QString *problem = nullptr);
    void write(SettingsStore &store) const;

    // The settings' own frequency and mode, as a reading.
    RadioReading reading() const { return {frequencyHz, mode, false}; }

    bool operator==(const RigSettings &) const = default;
};
