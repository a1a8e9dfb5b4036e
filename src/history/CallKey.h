#pragma once

#include <QString>

// How the roll call and the history compare calls: " w7abc " and "W7ABC" are one station.
inline QString callKey(const QString &call)
{
    return call.trimmed().toUpper();
}
