/*
 * Builds the recorder, the commands and the live aids over one history and connects them. Saved
 * session files are recorded; check-ins, removals and replaced lists feed the live aids; and
 * imports or a new password make the live aids read the history again. The net's beginning and
 * end, its flags and the net-control state are forwarded to the part that keeps each.
 */
#include "NetHistoryParts.h"

#include "AppServices.h"
#include "NetHistoryCommands.h"
#include "NetHistoryLive.h"
#include "NetHistoryRecorder.h"
#include "checkin/CheckinDesk.h"
#include "history/HistoryService.h"
#include "members/MemberEditor.h"
#include "sessions/SessionFiles.h"

NetHistoryParts::NetHistoryParts(HistoryService &history, AppServices &services, Sources sources, QObject *parent)
    : QObject(parent),
      recorder_(new NetHistoryRecorder(history, sources.journal, sources.identity, sources.files, services.clock, this)),
      commands_(new NetHistoryCommands(history, services, sources.session, sources.menu, sources.window, this)),
      live_(new NetHistoryLive(history, services, sources.journal, sources.desk, sources.menu, sources.window, this))
{
    connect(&sources.files, &SessionFiles::saved, recorder_, &NetHistoryRecorder::recordSaved);
    connect(&sources.desk, &CheckinDesk::entered, live_, &NetHistoryLive::onEntered);
    connect(&sources.editor, &MemberEditor::stationRemoved, live_, &NetHistoryLive::followList);
    connect(&sources.files, &SessionFiles::stationsReplaced, live_, &NetHistoryLive::followList);
    connect(commands_, &NetHistoryCommands::historyChanged, live_, &NetHistoryLive::load);
    // The greetings a refused login left unread are read with the password.
    connect(&history, &HistoryService::passwordChanged, live_, &NetHistoryLive::load);
}

void NetHistoryParts::netBegun(bool restored)
{
    // A restored net is marked on the recorder before the import offer and the live load are
    // started.
    if (restored)
        recorder_->markRestored();
    commands_->offerFirstImport();
    live_->load();
}

void NetHistoryParts::netEnded(bool countedInMonth)
{
    // countedInMonth is passed as given; the recorder decides what it means for the net's record.
    recorder_->recordEnded(countedInMonth);
}

void NetHistoryParts::setClubFlags(const QList<FlagMeaning> &flags)
{
    recorder_->setClubFlags(flags);
}

void NetHistoryParts::setHoldsNetControl(bool held)
{
    recorder_->setHoldsNetControl(held);
}

HistoryNet NetHistoryParts::currentNet() const
{
    return recorder_->current();
}
