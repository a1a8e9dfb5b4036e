#pragma once

#include <QObject>

class AttendanceCommand;
class CheckinSession;
class HistoryService;
class MainMenu;
class QWidget;
class SessionLogsImport;
class AppServices;

// The main window's history commands: File > Import Session Logs, Reports > Attendance,
// and the offer, once, to import the Sessions folder's logs into an empty history.
class NetHistoryCommands : public QObject
{
    Q_OBJECT
public:
    NetHistoryCommands(HistoryService &history, AppServices &services, const CheckinSession &session, MainMenu &menu,
                       QWidget &window, QObject *parent = nullptr);

    // Offers the first import when the history holds no net, the Sessions folder holds
    // logs and it was never offered before.
    void offerFirstImport();
    void importLogs();
    // Options > Net History: where the history is kept from the next start on.
    void chooseLocation();
    AttendanceCommand &attendance() { return *attendance_; }

    static QString offerText() { return QStringLiteral("The net history is empty, and the Sessions folder holds %1 session logs. Import them into the history now?"); }

signals:
    // Logs were imported: what the history says of tonight may have changed.
    void historyChanged();

private:
    HistoryService &history_;
    AppServices &services_;
    const CheckinSession &session_;
    QWidget &window_;
    SessionLogsImport *import_;
    AttendanceCommand *attendance_;
};
