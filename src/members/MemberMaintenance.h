#pragma once

#include "MemberChange.h"

#include <QList>
#include <QString>

class CheckinSession;

// The member changes of the editor panel and the Edit menu, checked before anything is
// written: an edit, a change of call sign and the delete of a listed station's member.
// Each writes through the Roster, so a failed write changes neither the Roster nor the
// stations' order. It shows nothing: the editor turns the result into words.
class MemberMaintenance
{
public:
    explicit MemberMaintenance(CheckinSession &session);

    // The rule Save applies to an add: a digit in the second or third position.
    static bool hasCallDigit(const QString &call);
    // What an add or a new call must be besides: one word. A space inside a call would
    // cut it in the database display and the delete question.
    static bool isStorableCall(const QString &call);

    // New name and QTH for the member with `call`; an empty call is refused.
    MemberChange edit(const QString &call, const QString &name, const QString &qth);
    // Gives the member with `oldCall` the call `newCall`, which must be a valid call that
    // no other member has.
    MemberChange changeCall(const QString &oldCall, const QString &newCall);

    // The record of the member on stations-list line `position` (from 1), when the line
    // shows that member's call; 0 when it names no member.
    int memberOfLine(int position, const QString &lineCall) const;
    // Blanks that member's record and takes the line out of the stations' order.
    MemberChange deleteStation(int position, const QString &lineCall);

    // The stations-list lines (from 1) of the member in `slot`.
    QList<int> positionsOf(int slot) const;

private:
    CheckinSession &session_;
};
