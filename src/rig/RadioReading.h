#pragma once

#include <QMetaType>
#include <QString>

// The net's frequency and mode at one moment, as the radio told them or as the settings
// give them. The mode is an ADIF name ("SSB", "FM", "CW"...), or the sideband ("USB",
// "LSB") where that is known; empty when not known.
struct RadioReading
{
    qint64 frequencyHz = 0;   // 0 when not known
    QString mode;
    bool fromRadio = false;   // false: the settings' values

    bool operator==(const RadioReading &) const = default;
};

Q_DECLARE_METATYPE(RadioReading)
