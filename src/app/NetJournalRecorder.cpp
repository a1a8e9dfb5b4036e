/*
 * Connects the check-in desk, the member editor, the NET INFO panel and the session files to the
 * journal, so that each change the window makes is recorded as it happens. Some signals go
 * straight to a journal slot. Check-in outcomes, member edits and an opened log pass through this
 * class instead, which looks each slot up in the session roster to add the call, name and QTH. The
 * recorder only reads the roster and the stations panel and writes nothing back to them.
 */
#include "NetJournalRecorder.h"

#include "NetInfoPanel.h"
#include "journal/NetJournal.h"
#include "members/MemberEditor.h"
#include "checkin/CheckinDesk.h"
#include "roster/CheckinSession.h"
#include "roster/MemberRecord.h"
#include "checkin/StationsPanel.h"
#include "sessions/SessionFiles.h"

namespace {

// A line of an opened log that names no member: its call is the first word, and the
// rest cannot be told apart into name and QTH, so it stands as the name.
JournalStation foreignStation(const QString &line)
{
    // Example: "CALL NAME TOWN" gives call CALL and name "NAME TOWN"; a one-word line gives that
    // call and an empty name. The line is kept as it came, untrimmed.
    const QString text = trimSpaces(line);
    const qsizetype space = text.indexOf(u' ');
    JournalStation station;
    station.call = space < 0 ? text : text.left(space);
    station.name = space < 0 ? QString() : text.mid(space + 1);
    station.line = line;
    return station;
}

} // namespace

NetJournalRecorder::NetJournalRecorder(NetJournal &journal, CheckinSession &session, Sources sources, QObject *parent)
    : QObject(parent), journal_(journal), session_(session), sources_(sources)
{
    connect(&sources_.desk, &CheckinDesk::entered, this, &NetJournalRecorder::onEntered);
    connect(&sources_.desk, &CheckinDesk::searchCleared, &journal_, &NetJournal::recordClear);
    connect(&sources_.editor, &MemberEditor::stationRemoved, &journal_, &NetJournal::recordRemoval);
    connect(&sources_.editor, &MemberEditor::memberChanged, this, &NetJournalRecorder::onMemberChanged);
    connect(&sources_.netInfo, &NetInfoPanel::powerCounted, &journal_, &NetJournal::recordPowerTally);
    connect(&sources_.files, &SessionFiles::stationsReplaced, this, &NetJournalRecorder::onLogOpened);
    connect(&sources_.files, &SessionFiles::saved, &journal_, &NetJournal::recordLogSaved);
}

void NetJournalRecorder::onEntered(const CheckinOutcome &outcome)
{
    switch (outcome.kind) {
    case CheckinOutcome::Listed: {
        // A Listed outcome carries the roster slot; the call, name and QTH are read from the
        // roster as it stands now.
        const RosterSlot &member = session_.roster().slot(outcome.slot);
        journal_.recordCheckin(outcome.slot, member.call, member.name, member.qth);
        break;
    }
    case CheckinOutcome::Duplicate:
        journal_.recordDuplicate(outcome.call);
        break;
    case CheckinOutcome::Unknown:
        journal_.recordUnknown(outcome.call);
        break;
    // An invalid entry is not recorded at all.
    case CheckinOutcome::Invalid:
        break;
    }
}

void NetJournalRecorder::onMemberChanged(int slot)
{
    const RosterSlot &member = session_.roster().slot(slot);
    journal_.recordMemberChanged(slot, member.call, member.name, member.qth);
}

void NetJournalRecorder::onLogOpened()
{
    QList<JournalStation> stations;
    // Positions run from 1 through lineCount, one for each line of the stations panel.
    for (int position = 1; position <= sources_.stations.lineCount(); ++position) {
        const QString line = sources_.stations.lineText(position);
        const int h = session_.recordAt(position);
        // A record of 0 means the line names no member here, so it is split into a call and a name
        // instead.
        if (!h) {
            stations.append(foreignStation(line));
            continue;
        }
        const RosterSlot &member = session_.roster().slot(h);
        // A member line takes its call, name and QTH from the roster and keeps the panel's line;
        // the remaining fields are left empty and false.
        stations.append({h, member.call, member.name, member.qth, line, {}, {}, false});
    }
    journal_.recordOpenedLog(stations);
    // The net control is recorded with its heading, so the journal also keeps whether ALT NET
    // CONTROL is shown.
    journal_.recordNetControl(sources_.netInfo.netControlHeading(), sources_.netInfo.netControl());
}
