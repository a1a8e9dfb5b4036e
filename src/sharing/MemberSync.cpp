/*
 * Applies a member change from another station to the local roster. apply finds the member the
 * change concerns and writes nothing when that member already reads as the change's result. When
 * the member differs from what the sending station started from, apply notes a conflict. It then
 * writes the result as a delete, an add, or a rename and update.
 */
#include "MemberSync.h"

#include "roster/Roster.h"

namespace {

bool same(const MemberRecord &a, const MemberRecord &b)
{
    // Calls match whatever their case; name and QTH must match exactly.
    return a.call.compare(b.call, Qt::CaseInsensitive) == 0 && a.name == b.name && a.qth == b.qth;
}

MemberRecord memberAt(const Roster &roster, int n)
{
    // Slot 0 stands for no member and reads as a blank record.
    if (!n)
        return {};
    const RosterSlot &slot = roster.slot(n);
    return {slot.call, slot.name, slot.qth};
}

// The record the change is about here: the member it started from, else (a change
// already made here, or an add) the member it ends as.
int targetOf(const Roster &roster, const MemberSyncChange &change)
{
    if (!change.before.call.isEmpty()) {
        if (const int n = roster.findCall(change.before.call))
            return n;
    }
    return change.after.call.isEmpty() ? 0 : roster.findCall(change.after.call);
}

QString write(Roster &roster, int target, const MemberRecord &current, const MemberRecord &after)
{
    // A delete of a member already gone here is no error.
    if (after.call.isEmpty())
        return target ? roster.blankMember(target).error : QString();
    if (!target) {
        const AddResult added = roster.addMember(after.call, after.name, after.qth);
        if (added.outcome == AddOutcome::Full)
            return QStringLiteral("the member file is full (%1 members)").arg(added.memberCount);
        return added.error;
    }
    // Only a call that differs beyond case is renamed, never onto a call another member holds; the
    // update then goes by the new call.
    if (current.call.compare(after.call, Qt::CaseInsensitive) != 0) {
        if (const int other = roster.findCall(after.call); other && other != target)
            return QStringLiteral("another member here already has the call %1").arg(after.call);
        if (const RosterWrite renamed = roster.renameMember(current.call, after.call); !renamed.ok())
            return renamed.error;
    }
    return roster.updateMember(after.call, after.name, after.qth).error;
}

} // namespace

QString MemberSync::describe(const MemberRecord &member)
{
    if (member.call.isEmpty())
        return QStringLiteral("no member");
    return QStringLiteral("%1 %2, %3").arg(member.call, member.name, member.qth);
}

MemberSync::Result MemberSync::apply(Roster &roster, const MemberSyncChange &change, const QString &station)
{
    const MemberRecord after = change.after.asStored();
    const int target = targetOf(roster, change);
    const MemberRecord current = memberAt(roster, target);
    Result result;
    // The member already reads as the change leaves it, as when the same change arrives twice, so
    // nothing is written.
    if (same(current, after))
        return result;
    // Conflict or not, the change is still written, so the server's later change stands here too.
    if (!same(current, change.before.asStored()))
        result.conflict = QStringLiteral("MEMBER CHANGED AT TWO STATIONS: %1 FROM %2 REPLACED %3")
                              .arg(describe(after), station, describe(current));
    result.error = write(roster, target, current, after);
    result.changed = result.error.isEmpty();
    return result;
}
