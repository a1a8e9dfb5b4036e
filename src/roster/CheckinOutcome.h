#pragma once

#include "NearMatchFinder.h"

#include <QString>

// What one entry in the check-in box came to. The window turns it into a status text,
// a sound and list lines; the outcome itself shows nothing.
class CheckinOutcome
{
public:
    enum Kind {
        Invalid,    // the call breaks the call sign rule
        Duplicate,  // the member is already in the stations list
        Listed,     // the member was checked in: slot names the record
        Unknown,    // a valid call that no member has; suggestions hold look-alikes
    };

    Kind kind = Invalid;
    QString call;            // the entry as checked: upper case, spaces trimmed
    int slot = 0;            // record of the member for Duplicate and Listed
    NearMatches suggestions; // for Unknown
    QString writeError;      // Listed, but the member's record could not be written back
};
