#pragma once

#include "MemberSyncChange.h"

#include <QString>

class Roster;

// Brings another station's member change into this station's member file, in the order
// the shared net's server gave it, so a DUPLICATE or a look-alike is judged alike at
// every station. The server's order decides between two changes of one member: the later
// stands everywhere, and a change that replaces what this station held other than the
// changing station had seen is told as a conflict, naming what was replaced.
class MemberSync
{
public:
    class Result
    {
    public:
        bool changed = false;
        QString conflict;   // empty when the change met what its station had seen
        QString error;      // the member file could not take it
    };

    static Result apply(Roster &roster, const MemberSyncChange &change, const QString &station);
    // A member as a message names it: "W1ABC ANN, BOSTON", or "no member".
    static QString describe(const MemberRecord &member);
};
