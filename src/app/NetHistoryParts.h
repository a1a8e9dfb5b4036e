#pragma once

#include "flags/ClubFlags.h"
#include "history/HistoryNet.h"

#include <QObject>

class AppServices;
class CheckinDesk;
class CheckinSession;
class HistoryService;
class MainMenu;
class MemberEditor;
class NetHistoryCommands;
class NetHistoryLive;
class NetHistoryRecorder;
class NetIdentity;
class NetJournal;
class QWidget;
class SessionFiles;

// The main window's part of the net history, made and wired in one place: the net written
// on each Save and at its end, the history's commands, and what it tells during the net.
class NetHistoryParts : public QObject
{
    Q_OBJECT
public:
    class Sources
    {
    public:
        NetJournal &journal;
        CheckinSession &session;
        CheckinDesk &desk;
        MemberEditor &editor;
        SessionFiles &files;
        MainMenu &menu;
        const NetIdentity &identity;
        QWidget &window;
    };

    NetHistoryParts(HistoryService &history, AppServices &services, Sources sources, QObject *parent = nullptr);

    // The net has begun (after a restore, when one was taken): the history is read for tonight.
    void netBegun(bool restored);
    void netEnded(bool countedInMonth);
    void setClubFlags(const QList<FlagMeaning> &flags);
    // Only the station holding a shared net's net control writes it to the history.
    void setHoldsNetControl(bool held);
    // The running net as the history would write it now.
    HistoryNet currentNet() const;

private:
    NetHistoryRecorder *recorder_;
    NetHistoryCommands *commands_;
    NetHistoryLive *live_;
};
