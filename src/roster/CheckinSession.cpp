/*
 * Runs one net over the roster. enter turns a typed call into an outcome and checks listed members
 * in. checkinOrder mirrors the stations list line by line, with 0 marking a line that names no
 * member. A member counts as checked in when its slot's checkedIn field equals its own record
 * number. The restore methods rebuild both the order and those marks.
 */
#include "CheckinSession.h"

#include "CallSign.h"
#include "MemberRecord.h"

CheckinSession::CheckinSession(QString memberFilePath)
    : roster_(std::move(memberFilePath))
{
}

CheckinOutcome CheckinSession::enter(const QString &typed)
{
    CheckinOutcome outcome;
    // White space of any kind around a pasted call (a line break, a tab, a no-break or
    // thin space) is not part of it.
    outcome.call = typed.toUpper().trimmed();
    if (!isValidCall(outcome.call)) {
        outcome.kind = CheckinOutcome::Invalid;
        return outcome;
    }

    // findCall gives 0 when no member has the call, so h also serves as the found flag. For
    // example, record 7 with checkedIn 7 is a Duplicate, and record 7 with checkedIn 0 is Listed.
    const int h = roster_.findCall(outcome.call);
    outcome.slot = h;
    if (h && roster_.slot(h).checkedIn == h) {
        outcome.kind = CheckinOutcome::Duplicate;
        return outcome;
    }
    if (h) {
        outcome.kind = CheckinOutcome::Listed;
        roster_.slot(h).checkedIn = qint16(h);
        checkinOrder.append(h);
        sessionChanged = true;
        // When the write-back is skipped, writeError stays empty, so the outcome reads as a plain
        // listing.
        if (!addPending)
            outcome.writeError = roster_.writeRecord(h).error;
        return outcome;
    }

    outcome.kind = CheckinOutcome::Unknown;
    // The suggestions also depend on the digit positions that nearMatches_ kept from earlier
    // searches.
    outcome.suggestions = nearMatches_.suggest(roster_, outcome.call);
    return outcome;
}

int CheckinSession::recordAt(int position) const
{
    if (position < 1 || position > checkinOrder.size())
        return 0;
    const int h = checkinOrder.at(position - 1);
    // A stored number that isSlot rejects reads as 0, so it looks the same as a line that names no
    // member.
    return roster_.isSlot(h) ? h : 0;
}

void CheckinSession::removeStation(int position)
{
    if (position < 1 || position > checkinOrder.size())
        return;
    const int h = checkinOrder.takeAt(position - 1);
    // The mark is cleared only while it still holds this record's own number.
    if (roster_.isSlot(h) && roster_.slot(h).checkedIn == h)
        roster_.slot(h).checkedIn = 0;
    sessionChanged = true;
}

void CheckinSession::clearStations()
{
    // sessionChanged is not touched here; restoreStations sets it to false afterwards and
    // restoreCheckins to true.
    for (int h : std::as_const(checkinOrder)) {
        if (roster_.isSlot(h))
            roster_.slot(h).checkedIn = 0;
    }
    checkinOrder.clear();
}

void CheckinSession::restoreStations(const QStringList &lines)
{
    clearStations();
    for (const QString &line : lines) {
        // The call is the line's first word.
        const QString text = trimSpaces(line);
        // Trimming removes the leading space that stationLine writes, so the first word is the
        // call: " CALL NAME QTH" gives "CALL". With no space, indexOf gives -1 and left(-1) keeps
        // the whole text.
        const QString call = text.left(text.indexOf(u' '));
        const int h = call.isEmpty() ? 0 : roster_.findCall(call);
        checkinOrder.append(h);
        if (h)
            roster_.slot(h).checkedIn = qint16(h);
    }
    sessionChanged = false;
}

void CheckinSession::restoreCheckins(const QList<int> &order, const QList<int> &marked)
{
    clearStations();
    for (int h : order)
        checkinOrder.append(roster_.isSlot(h) ? h : 0);
    // Marks are applied apart from the order, so a marked member need not have a line.
    for (int h : marked) {
        if (roster_.isSlot(h))
            roster_.slot(h).checkedIn = qint16(h);
    }
    sessionChanged = true;
}

void CheckinSession::appendForeignStation()
{
    // The 0 keeps checkinOrder as long as the list, so the positions after it still line up.
    checkinOrder.append(0);
}

QString stationLine(const RosterSlot &slot)
{
    // The three-argument arg fills all the places in one pass, so a "%1" inside a name is not
    // filled again.
    return QStringLiteral(" %1 %2 %3").arg(slot.call, slot.name, slot.qth);
}
