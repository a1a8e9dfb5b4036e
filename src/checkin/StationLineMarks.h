#pragma once

#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"

#include <QMetaType>
#include <QString>

// What a stations-list line carries beside its text: its flags, whether it came after
// the last call, and, in a shared net, whether the server has yet to confirm it. The marks are drawn beside the line and read out with it; the
// line's own text, which the session log keeps, never holds them.
class StationLineMarks
{
public:
    StationFlags flags;
    bool late = false;
    bool pending = false;

    bool isEmpty() const { return flags.isEmpty() && !late && !pending; }
    // The short marks drawn beside the line: "M", "S", "R W1XYZ", "T", club letters, "LATE", "PENDING".
    QStringList shortMarks() const;
    // The marks in words for a screen reader: "mobile, relayed by W1XYZ, late, not yet on
    // the shared net's server".
    QString words(const ClubFlags &club) const;
    bool operator==(const StationLineMarks &) const = default;
};

Q_DECLARE_METATYPE(StationLineMarks)
