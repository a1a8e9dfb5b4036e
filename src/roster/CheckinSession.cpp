#include "CheckinSession.h"

#include "CallSign.h"
#include "MemberRecord.h"

CheckinSession::CheckinSession(QString memberFilePath)
    : roster_(std::move(memberFilePath))
{
}

CheckinOutcome CheckinSession::enter(const QString &typed, bool writeBack)
{
    CheckinOutcome outcome;
    outcome.call = trimSpaces(typed.toUpper());
    if (!IsValidCall(outcome.call)) {
        outcome.kind = CheckinOutcome::Invalid;
        return outcome;
    }

    const int h = roster_.FindCall(outcome.call);
    outcome.slot = h;
    if (h && roster_.slot(h).checkedIn == h) {
        outcome.kind = CheckinOutcome::Duplicate;
        return outcome;
    }
    if (h) {
        outcome.kind = CheckinOutcome::Listed;
        roster_.slot(h).checkedIn = qint16(h);
        CheckinOrder.append(h);
        SessionChanged = true;
        if (writeBack)
            outcome.writeError = roster_.WriteRecord(h).error;
        return outcome;
    }

    outcome.kind = CheckinOutcome::Unknown;
    outcome.suggestions = nearMatches_.SuggestNearMatches(roster_, outcome.call);
    return outcome;
}

int CheckinSession::recordAt(int position) const
{
    if (position < 1 || position > CheckinOrder.size())
        return 0;
    const int h = CheckinOrder.at(position - 1);
    return roster_.isSlot(h) ? h : 0;
}

void CheckinSession::removeStation(int position)
{
    if (position < 1 || position > CheckinOrder.size())
        return;
    const int h = CheckinOrder.takeAt(position - 1);
    if (roster_.isSlot(h) && roster_.slot(h).checkedIn == h)
        roster_.slot(h).checkedIn = 0;
    SessionChanged = true;
}

void CheckinSession::clearStations()
{
    for (int h : std::as_const(CheckinOrder)) {
        if (roster_.isSlot(h))
            roster_.slot(h).checkedIn = 0;
    }
    CheckinOrder.clear();
}

void CheckinSession::restoreStations(const QStringList &lines)
{
    clearStations();
    for (const QString &line : lines) {
        // The call is the line's first word.
        const QString text = trimSpaces(line);
        const QString call = text.left(text.indexOf(u' '));
        const int h = call.isEmpty() ? 0 : roster_.FindCall(call);
        CheckinOrder.append(h);
        if (h)
            roster_.slot(h).checkedIn = qint16(h);
    }
    SessionChanged = false;
}

void CheckinSession::appendForeignStation()
{
    CheckinOrder.append(0);
}

QString StationLine(const RosterSlot &slot)
{
    return QStringLiteral(" %1 %2 %3").arg(slot.call, slot.name, slot.qth);
}
