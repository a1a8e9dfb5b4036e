#pragma once

#include "JournalRestore.h"
#include "sharing/SharedNetSession.h"

#include <QObject>

#include <memory>

class AppServices;
class MainMenu;
class MemberRecord;
class NetIdentity;
class NetTrafficParts;
class NoticeBar;
class QAction;
class SharedNetLink;
class SharedNetInfo;

// The main window's part for a net shared with other stations through the club's
// PostgreSQL server (the one the net history is kept on): File > Share Net, Join Net and
// Take Over Net. Every change this station makes to the net, and every member change, is
// sent as it is recorded; what the server gives back is brought into the journal and the
// window in the server's order. The net never waits for the server: offline, the station
// goes on and says so above the panels, and what it holds goes out when the server
// answers again.
class NetSharingParts : public QObject
{
    Q_OBJECT
public:
    class Sources
    {
    public:
        NetJournal &journal;
        MainMenu &menu;
        NetTrafficParts &traffic;
        NoticeBar &notices;
        const NetIdentity &identity;
        JournalRestore::Window window;
        QString netName;   // proposes the shared net's name
    };

    NetSharingParts(AppServices &services, Sources sources, QObject *parent = nullptr);
    ~NetSharingParts() override;

    void share();
    void join();
    void takeOver();
    // After a net was restored: when it was shared, offers to join it again (Enter: yes)
    // and sends what the server never confirmed.
    void offerRejoin();
    static QString joinQuestion(int checkins, const QString &netName);
    // The program ends: what waits for the server goes out (a few seconds at most, so an
    // unreachable server never holds the end up), and an orderly end of the station that
    // has net control closes the shared net, so it is no longer offered to join.
    void end(bool orderly);

    bool isShared() const { return session_ != nullptr; }
    bool isOnline() const { return online_; }
    SharedNetLink *link() const { return link_.get(); }
    // What the station now shows of the shared net, for the status line.
    static QString offlineWarning(const QString &reason);

signals:
    // The shared net was opened or joined here.
    void joined(const QString &name);
    // Whether this station holds the shared net's net control: as the server says, and at
    // once when it is taken over here.
    void netControlHeld(bool held);

private:
    bool startLink(const QString &station = {});
    void rejoin(const JournalSharing &sharing);
    void send(const SharedEvent &event);
    void showPendingMarks(bool linesRebuilt);
    void keepOwnNetAside();
    void makeSession();
    void onOpened(const SharedNetInfo &net);
    void onOpenFailed(const QString &reason);
    void onNetsListed(const QList<SharedNetInfo> &nets, const QString &error);
    void onRecorded(const JournalEvent &event);
    void onMemberWritten(const MemberRecord &before, const MemberRecord &after);
    void onReceived(const QList<SharedEvent> &events);
    void onOnlineChanged(bool online, const QString &reason);
    void follow(const SharedNetSession::Update &update);
    void bringInMembers(const QList<SharedEvent> &changes);
    void tell(const QString &status);
    void warn(const QString &text);
    QString stationName() const;
    QString serverName() const;

    AppServices &services_;
    Sources sources_;
    QAction *shareAction_;
    QAction *joinAction_;
    QAction *takeOverAction_;
    std::unique_ptr<SharedNetLink> link_;
    std::unique_ptr<SharedNetSession> session_;
    QString netName_;
    QString offlineWarning_;
    bool online_ = true;
    bool bringingIn_ = false;
    bool keepOwnNetAside_ = false;   // until the joined net first replaces the station's own
    bool hasNetControl_ = false;     // as the server last said
    QList<int> shownPending_;        // the lines marked as waiting for the server
};
