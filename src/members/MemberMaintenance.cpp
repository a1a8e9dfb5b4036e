/*
 * Checks and carries out member changes through the session's Roster and returns each outcome as a
 * MemberChange (kind, record slot, call, error text). An edit or a change of call is refused
 * before any write when a call is empty or the new call is invalid or taken. A delete first
 * confirms that the line's record still shows the line's call, blanks that record, and only then
 * removes the line. positionsOf finds every stations-list line that holds a given record.
 */
#include "MemberMaintenance.h"

#include "StationLineParts.h"
#include "roster/CallSign.h"
#include "roster/CheckinSession.h"

namespace {

// The size check keeps short calls from reading past the end. Only ASCII digits count.
bool isDigitAt(const QString &text, qsizetype index)
{
    return index < text.size() && text.at(index) >= u'0' && text.at(index) <= u'9';
}

MemberChange failed(const RosterWrite &write)
{
    // A failed write keeps the record slot and error text from the write and leaves the call
    // empty.
    return {MemberChange::WriteFailed, write.slot, {}, write.error};
}

} // namespace

MemberMaintenance::MemberMaintenance(CheckinSession &session)
    : session_(session)
{
}

bool MemberMaintenance::hasCallDigit(const QString &call)
{
    // For example, "K1XYZ" has '1' at index 1 and "KA1XY" has '1' at index 2, so both pass. "K" is
    // too short for either index, so it fails.
    return isDigitAt(call, 1) || isDigitAt(call, 2);
}

bool MemberMaintenance::isStorableCall(const QString &call)
{
    // "K1 XY" has its digit but holds a space, so it is refused.
    return hasCallDigit(call) && !call.contains(QLatin1Char(' '));
}

MemberChange MemberMaintenance::edit(const QString &call, const QString &name, const QString &qth)
{
    // An empty call would match the first deleted record and fill it with a nameless member.
    if (call.isEmpty())
        return {MemberChange::InvalidCall, 0, call, {}};
    const RosterWrite write = session_.roster().updateMember(call, name, qth);
    if (!write.found())
        return {MemberChange::NotFound, 0, call, {}};
    if (!write.ok())
        return failed(write);
    return {MemberChange::Done, write.slot, call, {}};
}

MemberChange MemberMaintenance::changeCall(const QString &oldCall, const QString &newCall)
{
    // The new call is checked before the old one, so a result holding both faults reports the new
    // call.
    if (!isValidCall(newCall) || newCall.contains(QLatin1Char(' ')))
        return {MemberChange::InvalidCall, 0, newCall, {}};
    if (oldCall.isEmpty())
        return {MemberChange::InvalidCall, 0, oldCall, {}};
    Roster &roster = session_.roster();
    const int p = roster.findCall(oldCall);
    // findCall returns 0 when no record has the call.
    if (!p)
        return {MemberChange::NotFound, 0, oldCall, {}};
    // Two members with one call: the second could never be checked in or found again.
    if (const int other = roster.findCall(newCall); other && other != p)
        return {MemberChange::CallExists, other, newCall, {}};
    // A findCall that lands on record p itself is let through, so renaming a member to the call it
    // already has reaches the write.
    const RosterWrite write = roster.renameMember(oldCall, newCall);
    if (!write.ok())
        return failed(write);
    return {MemberChange::Done, write.slot, newCall, {}};
}

int MemberMaintenance::memberOfLine(int position, const QString &lineCall) const
{
    const int h = session_.recordAt(position);
    const Roster &roster = session_.roster();
    // A zero record, one at or past endIndex, or a blank record means the line names no member.
    if (!h || h >= roster.endIndex() || roster.slot(h).isBlank())
        return 0;
    // Only the member whose call the line shows, the one the operator is asked about.
    if (StationLineParts::of(stationLine(roster.slot(h))).call != lineCall)
        return 0;
    return h;
}

MemberChange MemberMaintenance::deleteStation(int position, const QString &lineCall)
{
    const int h = memberOfLine(position, lineCall);
    if (!h)
        return {MemberChange::NotFound, 0, lineCall, {}};
    // The record is blanked before the line is removed. If the line went first and the write then
    // failed, the member would be left without its line.
    const RosterWrite write = session_.roster().blankMember(h);
    if (!write.found())
        return {MemberChange::NotFound, 0, lineCall, {}};
    if (!write.ok())
        return failed(write);
    session_.removeStation(position);
    return {MemberChange::Done, h, lineCall, {}};
}

QList<int> MemberMaintenance::positionsOf(int slot) const
{
    QList<int> positions;
    for (int position = 1; position <= session_.checkinCount(); ++position) {
        if (slot && session_.recordAt(position) == slot)
            positions.append(position);
    }
    return positions;
}
