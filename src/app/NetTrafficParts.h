#pragma once

#include <QObject>

class AppServices;
class CheckinDesk;
class CheckinPanel;
class CheckinSession;
class FlagsDesk;
class MainMenu;
class MemberEditor;
class NetJournal;
class RadioService;
class StationsPanel;
class TrafficWindow;
class QWidget;

// The main window's part for ARES and traffic nets, made and wired in one place: the
// check-in flags (their keys, and flags typed after a call), the last call, the traffic
// list, and the net's frequency and mode (set by hand or read from the radio). Every
// change goes into the running net's journal.
class NetTrafficParts : public QObject
{
    Q_OBJECT
public:
    class Sources
    {
    public:
        NetJournal &journal;
        CheckinSession &session;
        CheckinDesk &desk;
        CheckinPanel &checkin;
        StationsPanel &stations;
        MemberEditor &editor;
        MainMenu &menu;
        QWidget &window;
    };

    NetTrafficParts(AppServices &services, Sources sources, QObject *parent = nullptr);

    // The net has begun; a restored net brings its flags, last call and traffic back.
    void netBegun(bool restored);
    // The journal's net was replaced (a shared net): its flags, last call and traffic are shown.
    void showNet();

    FlagsDesk &flags() { return *flags_; }
    TrafficWindow &trafficWindow() { return *traffic_; }

private:
    void connectFlagKeys();
    void addClubFlagKeys();
    void relayFromBox();
    void makeLastCall();
    void openTrafficList();
    void tell(const QString &status);
    void chooseRadio();
    void recordRadio();

    AppServices &services_;
    Sources sources_;
    FlagsDesk *flags_;
    TrafficWindow *traffic_;
    RadioService *radio_;
};
