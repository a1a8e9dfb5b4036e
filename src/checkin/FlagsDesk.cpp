/*
 * Reads a line's StationLineMarks from StationsPanel, changes the flags or the late and pending
 * marks, and writes them back. Flag keys, the relay key and flags typed after a call all go
 * through setFlags, which stores the marks and emits flagsChanged only when the flags differ.
 * onEntered, onLineRemoved and restore keep lastEntryLine_ in step with the list. targetLine
 * chooses between the operator's selection, that line and the last line.
 */
#include "FlagsDesk.h"

#include "StationLineMarks.h"
#include "StationsPanel.h"
#include "flags/CheckinEntry.h"
#include "journal/JournalEvent.h"
#include "roster/CheckinOutcome.h"
#include "roster/CheckinSession.h"

FlagsDesk::FlagsDesk(StationsPanel &stations, const CheckinSession &session, QObject *parent)
    : QObject(parent), stations_(stations), session_(session)
{
}

int FlagsDesk::targetLine() const
{
    // selectedLine gives 0 when nothing is selected, so the choice falls through to the last
    // entry's line.
    if (const int selected = stations_.selectedLine())
        return selected;
    // A target of 0 (after a restore or the removal of its line) or one past the end falls back to
    // the last line: with 5 lines and no target that is 5, and an empty list gives 0.
    if (lastEntryLine_ >= 1 && lastEntryLine_ <= stations_.lineCount())
        return lastEntryLine_;
    return stations_.lineCount();
}

QString FlagsDesk::callOn(int position) const
{
    // The call is the line's first space-separated word, so "W1AW  14:02" gives "W1AW".
    return stations_.lineText(position).trimmed().section(u' ', 0, 0);
}

void FlagsDesk::toggle(QChar code)
{
    const int position = targetLine();
    if (position == 0) {
        emit told(QStringLiteral("NO STATION TO FLAG"));
        return;
    }
    StationFlags flags = stations_.lineMarks(position).flags;
    const bool on = !flags.has(code);
    flags.set(code, on);
    setFlags(position, flags);
    emit told(QStringLiteral("%1 %2 %3").arg(callOn(position), on ? QStringLiteral("+") : QStringLiteral("-"),
                                             club_.meaningOf(code).toUpper()));
}

bool FlagsDesk::relayFromBox(const QString &boxText)
{
    const int position = targetLine();
    if (position == 0) {
        emit told(QStringLiteral("NO STATION TO FLAG"));
        return false;
    }
    const QString relay = boxText.trimmed().toUpper();
    StationFlags flags = stations_.lineMarks(position).flags;
    // An empty box removes an existing relay by giving it an empty call. It returns false because
    // no call from the box was used.
    if (relay.isEmpty()) {
        if (!flags.has(StationFlags::Relay)) {
            emit told(QStringLiteral("TYPE THE RELAYING STATION'S CALL, THEN THE RELAY KEY"));
            return false;
        }
        flags.setRelay({});
        setFlags(position, flags);
        emit told(QStringLiteral("%1 - RELAYED").arg(callOn(position)));
        return false;
    }
    if (!CheckinEntry::isRelayCall(relay)) {
        emit told(QStringLiteral("%1 IS NO CALL TO RELAY THROUGH").arg(relay));
        return false;
    }
    flags.setRelay(relay);
    setFlags(position, flags);
    emit told(QStringLiteral("%1 RELAYED BY %2").arg(callOn(position), relay));
    return true;
}

void FlagsDesk::onEntered(const CheckinOutcome &outcome)
{
    if (outcome.kind == CheckinOutcome::Listed) {
        // A listed station's line is the newest, so its position is the line count.
        lastEntryLine_ = stations_.lineCount();
        if (lastCallMade_) {
            StationLineMarks marks = stations_.lineMarks(lastEntryLine_);
            marks.late = true;
            stations_.setLineMarks(lastEntryLine_, marks, club_);
        }
    } else if (outcome.kind == CheckinOutcome::Duplicate) {
        // A duplicate's line is its slot's place in the check-in order, counted from 1. A slot
        // missing from the order gives 0, which targetLine treats as no target.
        lastEntryLine_ = int(session_.checkinOrder.indexOf(outcome.slot)) + 1;
    } else {
        return;
    }
    // The flag keys act on the station just entered until the operator picks another line.
    stations_.clearSelection();
}

void FlagsDesk::addTyped(int position, const StationFlags &typed)
{
    StationFlags flags = stations_.lineMarks(position).flags;
    // Typed flags only add to the line's flags and never clear one. The relay goes through
    // setRelay so that its call comes along.
    for (QChar code : typed.codes()) {
        if (code != StationFlags::Relay)
            flags.set(code, true);
    }
    if (typed.has(StationFlags::Relay))
        flags.setRelay(typed.relayCall());
    setFlags(position, flags);
}

void FlagsDesk::onLineRemoved(int position)
{
    if (lastEntryLine_ == position)
        lastEntryLine_ = 0;
    else if (lastEntryLine_ > position)
        --lastEntryLine_;
}

void FlagsDesk::restore(const QList<JournalStation> &stations)
{
    // Journal stations pair with lines by order, and any surplus on either side is skipped.
    for (int i = 0; i < stations.size() && i < stations_.lineCount(); ++i)
        stations_.setLineMarks(i + 1, {stations.at(i).flags, stations.at(i).late}, club_);
    lastEntryLine_ = 0;
}

void FlagsDesk::markPending(const QList<int> &lines, bool pending)
{
    for (int line : lines) {
        if (line < 1 || line > stations_.lineCount())
            continue;
        StationLineMarks marks = stations_.lineMarks(line);
        // Lines already in the wanted state are not rewritten.
        if (marks.pending == pending)
            continue;
        marks.pending = pending;
        stations_.setLineMarks(line, marks, club_);
    }
}

void FlagsDesk::setFlags(int position, const StationFlags &flags)
{
    StationLineMarks marks = stations_.lineMarks(position);
    // Unchanged flags emit nothing, so the journal gets no empty change.
    if (marks.flags == flags)
        return;
    marks.flags = flags;
    stations_.setLineMarks(position, marks, club_);
    emit flagsChanged(position, flags);
}
