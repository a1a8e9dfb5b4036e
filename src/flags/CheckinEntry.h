#pragma once

#include "ClubFlags.h"
#include "StationFlags.h"

#include <QString>

// What the operator typed into the check-in box, split into the call and the flags typed
// after it: "K5ABC /M /T", "K5ABC /MT", "K5ABC /R W1XYZ" (relayed by W1XYZ) or
// "K5ABC /MR W1XYZ". Flags begin at a slash after a space, one letter each; a slash within
// the call ("K5A/B /M") is part of the call. R takes the next word as the relaying
// station's call. Spaces before the flags are dropped, as the box always dropped them in a
// call. Typed flags are set, never cleared.
class CheckinEntry
{
public:
    QString call;
    StationFlags flags;
    // Empty when the entry reads; else what is wrong, in the status line's words.
    QString problem;

    bool hasFlags() const { return !flags.isEmpty(); }
    static CheckinEntry parse(const QString &typed, const ClubFlags &club);
    // A relaying station's call: letters and digits, with at least one of each.
    static bool isRelayCall(const QString &call);
};
