#pragma once

#include <QString>

// What one change of a member through the editor or the Edit menu came to: done (slot
// names the record), or why nothing was written.
class MemberChange
{
public:
    enum Kind {
        Done,
        InvalidCall,   // `call` breaks the call sign rule (an empty call included)
        NotFound,      // no member has the call, or the line names no member
        CallExists,    // another member already has the new call
        WriteFailed,   // the member file could not be written; `error` says why
    };

    Kind kind = NotFound;
    int slot = 0;
    QString call;
    QString error;
};
