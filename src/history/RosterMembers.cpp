/*
 * Builds, from the roster's non-blank slots between index 1 and endIndex(), either a call-keyed
 * directory of member check-ins or a list of call and name pairs.
 */
#include "RosterMembers.h"

#include "roster/Roster.h"

namespace RosterMembers {

MemberDirectory directory(const Roster &roster)
{
    MemberDirectory members;
    for (int n = 1; n < roster.endIndex(); ++n) {
        const RosterSlot &slot = roster.slot(n);
        if (!slot.isBlank())
            members.insert(slot.call, {slot.call, slot.name, slot.qth, QDateTime(), true, {}, false});
    }
    return members;
}

QList<KnownMember> known(const Roster &roster)
{
    QList<KnownMember> members;
    for (int n = 1; n < roster.endIndex(); ++n) {
        const RosterSlot &slot = roster.slot(n);
        if (!slot.isBlank())
            members.append({slot.call, slot.name});
    }
    return members;
}

} // namespace RosterMembers
