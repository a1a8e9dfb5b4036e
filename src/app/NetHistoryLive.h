#pragma once

#include "history/ExpectedStation.h"
#include "history/RollCall.h"
#include "history/RollCallWindow.h"
#include "history/StationHistory.h"

#include <QObject>
#include <QPointer>

class AppServices;
class CheckinDesk;
class CheckinOutcome;
class HistoryService;
class MainMenu;
class NetJournal;
class QWidget;
class RollCallWindow;

// What the history tells net control during the net: the roll call of the stations
// expected tonight and not yet heard (View > Roll Call, remembered between runs), and a
// greeting on the status line for a station's first check-in ever or its return after a
// long silence. Both are read from the history once, off the window's thread, when the
// net begins; each check-in then costs a hash look-up.
class NetHistoryLive : public QObject
{
    Q_OBJECT
public:
    NetHistoryLive(HistoryService &history, AppServices &services, NetJournal &journal, CheckinDesk &desk,
                   MainMenu &menu, QWidget &window, QObject *parent = nullptr);
    ~NetHistoryLive() override;

    // Reads the expected stations and the days each call was last heard, leaving out
    // the running net, then marks the stations already listed.
    void load();
    // The stations list changed other than by a check-in (a removal, an opened log).
    void followList();
    void onEntered(const CheckinOutcome &outcome);
    void showRollCall(bool shown);

    RollCall &rollCall() { return rollCall_; }
    RollCallWindow *rollCallWindow() const { return window_; }

private:
    HistoryService &history_;
    AppServices &services_;
    NetJournal &journal_;
    CheckinDesk &desk_;
    MainMenu &menu_;
    QWidget &mainWindow_;
    RollCall rollCall_;
    StationHistory stations_;
    ExpectedStations expected_;
    QPointer<RollCallWindow> window_;
    bool loaded_ = false;   // greetings wait for the history's answer
    int lapsedWeeks_ = 8;
    int atLeast_ = 3;
    int ofLast_ = 8;
};
