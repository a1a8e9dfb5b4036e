/*
 * Connects the history menu entries to their commands: importing session logs through a
 * SessionLogsImport owned here, the attendance window through an AttendanceCommand built with the
 * lapsed-weeks setting, and choosing where the history is kept. offerFirstImport has the history's
 * thread count the history's nets and the Sessions folder's logs, then offers the import at most
 * once ever. A finished import is passed on as historyChanged.
 */
#include "NetHistoryCommands.h"

#include "AppServices.h"
#include "MainMenu.h"
#include "history/AttendanceCommand.h"
#include "history/AttendanceWindow.h"
#include "history/HistoryService.h"
#include "history/HistorySettings.h"
#include "history/HistorySettingsDialog.h"
#include "history/LogFolderImport.h"
#include "history/RosterMembers.h"
#include "history/SessionLogsImport.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "roster/CheckinSession.h"

#include <QAction>
#include <QElapsedTimer>

namespace {
const QString History = QStringLiteral("History");
const QString ImportOffered = QStringLiteral("ImportOffered");
const QString LapsedWeeks = QStringLiteral("LapsedWeeks");
}

NetHistoryCommands::NetHistoryCommands(HistoryService &history, AppServices &services, const CheckinSession &session,
                                       MainMenu &menu, QWidget &window, QObject *parent)
    : QObject(parent), history_(history), services_(services), session_(session), window_(window),
      import_(new SessionLogsImport(history, services.dialogs, window, this))
{
    // LapsedWeeks is read bounded to 1..520 weeks, with 8 as the fallback.
    const int weeks = int(SettingValue::boundedNumber(services.settings.readSetting(History, LapsedWeeks), 1, 520, 8));
    attendance_ = new AttendanceCommand(history, services.dialogs, services.folders, services.clock, window,
                                        [this] { return RosterMembers::known(session_.roster()); }, weeks, this);
    connect(menu.importLogs, &QAction::triggered, this, &NetHistoryCommands::importLogs);
    connect(menu.attendance, &QAction::triggered, attendance_, &AttendanceCommand::show);
    connect(menu.netHistory, &QAction::triggered, this, &NetHistoryCommands::chooseLocation);
    connect(import_, &SessionLogsImport::finished, this, &NetHistoryCommands::historyChanged);
}

void NetHistoryCommands::importLogs()
{
    import_->chooseAndImport(services_.folders.sessionFolder(), RosterMembers::directory(session_.roster()));
}

void NetHistoryCommands::chooseLocation()
{
    const std::optional<HistoryLocation> chosen = HistorySettingsDialog::choose(&window_, services_.dialogs, HistorySettings::read(services_.settings));
    if (!chosen)
        return;
    HistorySettings::write(services_.settings, *chosen);
    // A password typed here serves the rest of the run: the history's next write and a
    // shared net opened or joined from now on. It is written nowhere.
    if (chosen->displayName() == history_.location().displayName() && !chosen->password.isEmpty()
        && chosen->password != history_.location().password)
        history_.setPassword(chosen->password);
    if (chosen->displayName() != history_.location().displayName()) {
        services_.dialogs.message(&window_, QStringLiteral("Net History"),
                                  QStringLiteral("From the next start the net history is kept in %1. This net goes on in %2.")
                                      .arg(chosen->displayName(), history_.location().displayName()),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
    }
}

void NetHistoryCommands::offerFirstImport()
{
    // Once the flag is set the offer is never made again, whatever the answer was.
    if (SettingValue::toBool(services_.settings.readSetting(History, ImportOffered)))
        return;
    const QString folder = services_.folders.sessionFolder();
    // A question that came late would take keys meant for the check-in box: the offer
    // waits for a later start instead.
    QElapsedTimer asked;
    // The timer starts before the query, so elapsed() covers the whole wait for the history's
    // answer.
    asked.start();
    // The folder is listed on the history's thread too: nothing of it holds up the start.
    history_.run<std::pair<std::optional<qint64>, int>>(
        [folder](HistoryDatabase &history) {
            return std::make_pair(history.netCount(), int(LogFolderImport::logFiles(folder).size()));
        },
        [this, folder, asked](const std::pair<std::optional<qint64>, int> &found) {
            const auto &[nets, logs] = found;
            // The offer is dropped when the count could not be read, the history already holds a
            // net, the folder holds no logs, an import is running, or the answer took more than
            // two seconds.
            if (!nets || *nets > 0 || logs == 0 || import_->isRunning() || asked.elapsed() > 2000)
                return;
            // The flag is written before the question is asked, so a No still counts as offered.
            services_.settings.writeSetting(History, ImportOffered, SettingValue::fromBool(true));
            const Dialogs::Button answer =
                services_.dialogs.message(&window_, QStringLiteral("Net History"), offerText().arg(logs),
                                          Dialogs::Buttons::YesNo, Dialogs::Icon::Question, Dialogs::Button::Yes);
            if (answer == Dialogs::Button::Yes)
                import_->importFolder(folder, RosterMembers::directory(session_.roster()));
        });
}
