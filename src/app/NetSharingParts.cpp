#include "NetSharingParts.h"

#include "AppServices.h"
#include "MainMenu.h"
#include "NetIdentity.h"
#include "NetInfoPanel.h"
#include "NetTrafficParts.h"
#include "appearance/NoticeBar.h"
#include "checkin/CheckinDesk.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "roster/CheckinSession.h"
#include "roster/StatusText.h"
#include "sharing/JoinNetDialog.h"
#include "sharing/MemberSync.h"
#include "sharing/ShareNetDialog.h"
#include "sharing/SharedNetLink.h"

#include <QAction>
#include <QMenu>
#include <QUuid>

namespace {

// With the link's, the history's and the radio's own limits, the program ends within 5 s
// of the operator's last answer whatever the server does.
constexpr int EndWaitMs = 1500;

QAction *addFileEntry(MainMenu &menu, const char *objectName, const QString &text)
{
    auto *action = new QAction(text, menu.fileMenu);
    action->setObjectName(QLatin1String(objectName));
    menu.fileMenu->insertAction(menu.exit, action);
    return action;
}

} // namespace

NetSharingParts::NetSharingParts(AppServices &services, Sources sources, QObject *parent)
    : QObject(parent), services_(services), sources_(std::move(sources)),
      shareAction_(addFileEntry(sources_.menu, "mnuFileShareNet", QStringLiteral("S&hare Net..."))),
      joinAction_(addFileEntry(sources_.menu, "mnuFileJoinNet", QStringLiteral("&Join Net..."))),
      takeOverAction_(addFileEntry(sources_.menu, "mnuFileTakeOverNet", QStringLiteral("&Take Over Net")))
{
    sources_.menu.fileMenu->insertSeparator(sources_.menu.exit);
    takeOverAction_->setEnabled(false);
    connect(shareAction_, &QAction::triggered, this, &NetSharingParts::share);
    connect(joinAction_, &QAction::triggered, this, &NetSharingParts::join);
    connect(takeOverAction_, &QAction::triggered, this, &NetSharingParts::takeOver);
    connect(&sources_.journal, &NetJournal::recorded, this, &NetSharingParts::onRecorded);
}

NetSharingParts::~NetSharingParts()
{
    sources_.window.session.roster().setChangeObserver({});
}

QString NetSharingParts::offlineWarning(const QString &reason)
{
    QString why = reason.trimmed();
    if (!why.endsWith(u'.'))
        why += u'.';
    return QStringLiteral("SHARED NET OFFLINE: %1 The net goes on here; what is entered is sent when the server "
                          "answers again.").arg(why);
}

QString NetSharingParts::stationName() const
{
    const QString call = sources_.identity.userCall.isEmpty() ? QStringLiteral("STATION") : sources_.identity.userCall;
    // Two windows of one operator are two stations.
    return call.left(20) + u'/' + QUuid::createUuid().toString(QUuid::Id128).left(4).toUpper();
}

QString NetSharingParts::serverName() const
{
    return services_.history ? services_.history->location().displayName() : QString();
}

bool NetSharingParts::startLink()
{
    if (link_)
        return true;
    if (!services_.history || services_.history->location().engine != HistoryLocation::Engine::PostgreSQL) {
        services_.dialogs.message(sources_.window.dialogParent, QStringLiteral("Share Net"),
                                  QStringLiteral("A net is shared through the club's PostgreSQL server. Choose it in "
                                                 "Options > Net History first; the net history is kept there too."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
        return false;
    }
    link_ = std::make_unique<SharedNetLink>(services_.history->location(), stationName());
    connect(link_.get(), &SharedNetLink::opened, this, &NetSharingParts::onOpened);
    connect(link_.get(), &SharedNetLink::openFailed, this, &NetSharingParts::onOpenFailed);
    connect(link_.get(), &SharedNetLink::netsListed, this, &NetSharingParts::onNetsListed);
    connect(link_.get(), &SharedNetLink::received, this, &NetSharingParts::onReceived);
    connect(link_.get(), &SharedNetLink::onlineChanged, this, &NetSharingParts::onOnlineChanged);
    connect(link_.get(), &SharedNetLink::rejected, this, [](const QString &reason) {
        qWarning("Shared net: %s", qUtf8Printable(reason));
    });
    connect(link_.get(), &SharedNetLink::netControlChanged, this, [this](const QString &station) {
        hasNetControl_ = station == link_->station();
        takeOverAction_->setEnabled(!hasNetControl_);
        emit netControlHeld(hasNetControl_);
    });
    return true;
}

void NetSharingParts::makeSession()
{
    CheckinSession &checkins = sources_.window.session;
    session_ = std::make_unique<SharedNetSession>(link_->station(),
                                                  [&checkins](const QString &call) { return checkins.roster().findCall(call); });
    checkins.roster().setChangeObserver([this](const MemberRecord &before, const MemberRecord &after) {
        onMemberWritten(before, after);
    });
    shareAction_->setEnabled(false);
    joinAction_->setEnabled(false);
}

void NetSharingParts::share()
{
    if (isShared() || !startLink())
        return;
    const QString proposed = QStringLiteral("%1 %2").arg(sources_.netName,
                                                         services_.clock.now().date().toString(Qt::ISODate));
    const std::optional<QString> name = ShareNetDialog::choose(sources_.window.dialogParent, services_.dialogs,
                                                               proposed.left(ShareNetDialog::MaxNameSize), serverName());
    if (!name)
        return;
    // The shared net carries who has net control, for the stations that join.
    NetInfoPanel &netInfo = sources_.window.netInfo;
    if (sources_.journal.net().netControlHeading.isEmpty())
        sources_.journal.recordNetControl(netInfo.netControlHeading(), netInfo.netControl());
    makeSession();
    SharedNetSession::Update update;
    const QList<SharedEvent> opening = session_->open(sources_.journal.net(), services_.clock.nowUtc(), &update);
    follow(update);
    netName_ = *name;
    link_->openNew(*name, opening);
}

void NetSharingParts::join()
{
    if (isShared() || !startLink())
        return;
    tell(QStringLiteral("LOOKING FOR OPEN NETS ON ") + serverName());
    link_->listNets();
}

void NetSharingParts::onNetsListed(const QList<SharedNetInfo> &nets, const QString &error)
{
    if (isShared())
        return;
    QWidget *parent = sources_.window.dialogParent;
    if (!error.isEmpty() || nets.isEmpty()) {
        services_.dialogs.message(parent, QStringLiteral("Join Net"),
                                  error.isEmpty() ? QStringLiteral("No net is open on %1.").arg(serverName()) : error,
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
        return;
    }
    const std::optional<SharedNetInfo> chosen = JoinNetDialog::choose(parent, nets, serverName());
    if (!chosen)
        return;
    makeSession();
    netName_ = chosen->name;
    keepOwnNetAside_ = true;
    link_->join(chosen->id);
}

void NetSharingParts::takeOver()
{
    if (!isShared())
        return;
    link_->takeOver();
    emit netControlHeld(true);
    // This station's operator has net control now; the caption follows at every station
    // with the net control record.
    NetInfoPanel &netInfo = sources_.window.netInfo;
    netInfo.showOwnNetControl();
    netInfo.setNetControl(NetIdentity::caption(sources_.identity.userName, sources_.identity.userCall));
    sources_.journal.recordNetControl(netInfo.netControlHeading(), netInfo.netControl());
    tell(QStringLiteral("NET CONTROL TAKEN OVER"));
}

void NetSharingParts::end(bool orderly)
{
    if (!session_)
        return;
    if (orderly && hasNetControl_)
        link_->closeNet();
    if (!link_->waitUntilSent(EndWaitMs))
        qWarning("Shared net: the server did not take every entry before the end; this station's journal and "
                 "session log keep them");
}

void NetSharingParts::onOpened(const SharedNetInfo &net)
{
    hasNetControl_ = net.netControl == link_->station();
    takeOverAction_->setEnabled(!hasNetControl_);
    emit netControlHeld(hasNetControl_);
    tell(QStringLiteral("SHARED NET %1").arg(net.name.toUpper()));
    emit joined(net.name);
}

void NetSharingParts::onOpenFailed(const QString &reason)
{
    // Nothing was shared: the station's net stays its own. The link goes once its signal is done.
    session_.reset();
    link_.release()->deleteLater();
    sources_.window.session.roster().setChangeObserver({});
    shareAction_->setEnabled(true);
    joinAction_->setEnabled(true);
    services_.dialogs.message(sources_.window.dialogParent, QStringLiteral("Shared Net"), reason, Dialogs::Buttons::Ok,
                              Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
}

void NetSharingParts::onRecorded(const JournalEvent &event)
{
    if (!session_ || bringingIn_)
        return;
    if (const std::optional<SharedEvent> shared = session_->local(event))
        link_->send(*shared);
}

void NetSharingParts::onMemberWritten(const MemberRecord &before, const MemberRecord &after)
{
    if (!session_ || bringingIn_)
        return;
    link_->send(session_->localMember({before, after}));
}

void NetSharingParts::onReceived(const QList<SharedEvent> &events)
{
    if (!session_)
        return;
    // Members first: the net's lines are read against the member file as it now stands.
    bringInMembers(session_->take(events));
    follow(session_->update());
}

void NetSharingParts::bringInMembers(const QList<SharedEvent> &changes)
{
    Roster &roster = sources_.window.session.roster();
    bringingIn_ = true;
    for (const SharedEvent &event : changes) {
        QString problem;
        const std::optional<MemberSyncChange> change = MemberSyncChange::decode(event.body, &problem);
        if (!change) {
            warn(QStringLiteral("A member change from %1 was left out: %2.").arg(event.station, problem));
            continue;
        }
        const MemberSync::Result result = MemberSync::apply(roster, *change, event.station);
        if (!result.error.isEmpty())
            warn(QStringLiteral("A member change from %1 could not be written here: %2").arg(event.station, result.error));
        else if (!result.conflict.isEmpty() && !session_->isOwn(event))
            warn(result.conflict);
    }
    bringingIn_ = false;
}

void NetSharingParts::follow(const SharedNetSession::Update &update)
{
    for (const QString &problem : update.problems)
        qWarning("Shared net: %s", qUtf8Printable(problem));
    if (!update.changed)
        return;
    bringingIn_ = true;
    if (update.replace && keepOwnNetAside_) {
        // The station's own net, before the joined one took its place, stays on disk.
        const QString kept = sources_.journal.keepCopyAside(QStringLiteral("before-join-"));
        if (!kept.isEmpty())
            qInfo("Shared net: this station's own net was kept as %s", qUtf8Printable(kept));
        keepOwnNetAside_ = false;
    }
    sources_.journal.adopt(update.events, update.replace);
    JournalRestore::apply(sources_.journal.net(), sources_.window);
    sources_.traffic.showNet();
    bringingIn_ = false;
}

void NetSharingParts::onOnlineChanged(bool online, const QString &reason)
{
    online_ = online;
    if (!online) {
        offlineWarning_ = offlineWarning(reason);
        warn(offlineWarning_);
        tell(QStringLiteral("SHARED NET OFFLINE"));
        return;
    }
    sources_.notices.withdrawWarning(offlineWarning_);
    tell(QStringLiteral("SHARED NET BACK ONLINE"));
}

void NetSharingParts::tell(const QString &status)
{
    sources_.window.desk.setStatus(StatusText::notice(status));
    sources_.window.desk.showStatus();
}

void NetSharingParts::warn(const QString &text)
{
    qWarning("Shared net: %s", qUtf8Printable(text));
    sources_.notices.showWarning(text);
}
