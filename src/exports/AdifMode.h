#pragma once

#include <QString>

// A radio's mode as ADIF names it: MODE from the ADIF enumeration and, where ADIF 3.1
// keeps the radio's word as a submode of it, SUBMODE ("USB" is SSB with submode USB).
// A mode ADIF has no name for gives neither, so no record claims a mode it was not in.
struct AdifMode
{
    QString mode;
    QString submode;

    static AdifMode of(const QString &radioMode);
    bool operator==(const AdifMode &) const = default;
};
