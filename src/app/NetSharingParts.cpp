/*
 * Adds Share Net, Join Net and Take Over Net to the File menu and runs a shared net through a
 * SharedNetLink to the club's PostgreSQL history server. share, join and offerRejoin each start
 * the link and a SharedNetSession. From then on, each journal record and roster member write at
 * this station is turned into a shared event, logged as sent in the journal and sent to the
 * server. Events received from the server are applied to the roster first, then adopted into the
 * journal and shown, and the bringingIn_ flag keeps those applied changes from being sent back
 * out. end waits a bounded time for the link to send, and onOpenFailed undoes a start.
 */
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
#include "platform/PrintableText.h"
#include "roster/CheckinSession.h"
#include "roster/StatusText.h"
#include "sharing/JoinNetDialog.h"
#include "sharing/MemberSync.h"
#include "sharing/ShareNetDialog.h"
#include "sharing/SharedNetLink.h"
#include "sharing/SharedNetOpening.h"
#include "sessions/SessionLog.h"
#include "sessions/SessionLogFile.h"
#include "checkin/FlagsDesk.h"
#include "checkin/StationsPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QDir>
#include <QMenu>
#include <QUuid>

namespace {

// With the link's, the history's and the radio's own limits, the program ends within 5 s
// of the operator's last answer whatever the server does.
constexpr int EndWaitMs = 1500;

// Each new entry is inserted just above Exit, so the three entries keep the order in which they
// are created.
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
    // A separator goes between the sharing entries and Exit.
    sources_.menu.fileMenu->insertSeparator(sources_.menu.exit);
    // Take Over starts disabled; it is enabled only once the link reports that another station
    // holds net control.
    takeOverAction_->setEnabled(false);
    connect(shareAction_, &QAction::triggered, this, &NetSharingParts::share);
    connect(joinAction_, &QAction::triggered, this, &NetSharingParts::join);
    connect(takeOverAction_, &QAction::triggered, this, &NetSharingParts::takeOver);
    // Every journal record passes through onRecorded, which sends it on while a session runs.
    connect(&sources_.journal, &NetJournal::recorded, this, &NetSharingParts::onRecorded);
}

NetSharingParts::~NetSharingParts()
{
    // The roster's change observer captures this object, so it is cleared before the object goes.
    sources_.window.session.roster().setChangeObserver({});
}

QString NetSharingParts::offlineWarning(const QString &reason)
{
    QString why = reason.trimmed();
    // Example: "timed out" becomes "timed out." inside the warning; a reason that already ends
    // with a full stop is kept as it is.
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

bool NetSharingParts::startLink(const QString &station)
{
    // An existing link is reused, and the station name given is then ignored.
    if (link_)
        return true;
    // Only a PostgreSQL history location can carry a shared net; without one the operator is told
    // so and nothing starts.
    if (!services_.history || services_.history->location().engine != HistoryLocation::Engine::PostgreSQL) {
        services_.dialogs.message(sources_.window.dialogParent, QStringLiteral("Share Net"),
                                  QStringLiteral("A net is shared through the club's PostgreSQL server. Choose it in "
                                                 "Options > Net History first; the net history is kept there too."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
        return false;
    }
    // Share and join pass no station, so a new name is drawn; a rejoin passes the name the journal
    // kept, so the server sees the same station again.
    link_ = std::make_unique<SharedNetLink>(services_.history->location(), station.isEmpty() ? stationName() : station);
    connect(link_.get(), &SharedNetLink::opened, this, &NetSharingParts::onOpened);
    connect(link_.get(), &SharedNetLink::openFailed, this, &NetSharingParts::onOpenFailed);
    connect(link_.get(), &SharedNetLink::netsListed, this, &NetSharingParts::onNetsListed);
    connect(link_.get(), &SharedNetLink::received, this, &NetSharingParts::onReceived);
    connect(link_.get(), &SharedNetLink::onlineChanged, this, &NetSharingParts::onOnlineChanged);
    connect(link_.get(), &SharedNetLink::rejected, this, [](const QString &reason) {
        qWarning("Shared net: %s", qUtf8Printable(reason));
    });
    connect(link_.get(), &SharedNetLink::netControlChanged, this, [this](const QString &station) {
        // Net control follows the server: Take Over is offered only while another station holds
        // it, and netControlHeld tells the rest of the window.
        hasNetControl_ = station == link_->station();
        takeOverAction_->setEnabled(!hasNetControl_);
        emit netControlHeld(hasNetControl_);
    });
    return true;
}

void NetSharingParts::makeSession()
{
    CheckinSession &checkins = sources_.window.session;
    // The session looks calls up in the roster through this lambda, which holds a reference to the
    // window's check-in session.
    session_ = std::make_unique<SharedNetSession>(link_->station(),
                                                  [&checkins](const QString &call) { return checkins.roster().findCall(call); });
    // From here on, every member written to the roster goes through onMemberWritten.
    checkins.roster().setChangeObserver([this](const MemberRecord &before, const MemberRecord &after) {
        onMemberWritten(before, after);
    });
    // Share and Join stay disabled while a session runs; onOpenFailed enables them again.
    shareAction_->setEnabled(false);
    joinAction_->setEnabled(false);
}

void NetSharingParts::share()
{
    if (isShared() || !startLink())
        return;
    // The proposed name is the net name, a space and today's date in ISO form, cut to MaxNameSize
    // for the dialog.
    const QString proposed = QStringLiteral("%1 %2").arg(sources_.netName,
                                                         services_.clock.now().date().toString(Qt::ISODate));
    const std::optional<QString> name = ShareNetDialog::choose(sources_.window.dialogParent, services_.dialogs,
                                                               proposed.left(ShareNetDialog::MaxNameSize), serverName());
    if (!name)
        return;
    // The shared net carries who has net control, for the stations that join.
    NetInfoPanel &netInfo = sources_.window.netInfo;
    // The panel's net control is recorded first when the journal has none yet, because the opening
    // events are built from the journal's net.
    if (sources_.journal.net().netControlHeading.isEmpty())
        sources_.journal.recordNetControl(netInfo.netControlHeading(), netInfo.netControl());
    makeSession();
    SharedNetSession::Update update;
    // open builds the opening events from the journal's net and fills update; follow applies that
    // update before the events are recorded and sent.
    const QList<SharedEvent> opening = session_->open(sources_.journal.net(), services_.clock.nowUtc(), &update);
    follow(update);
    netName_ = *name;
    // Each opening event is logged as sent before the link gets it, so the journal holds
    // everything that may still be unconfirmed.
    for (const SharedEvent &event : opening)
        sources_.journal.recordSharedSent(event.outgoing());
    link_->openNew(*name, opening);
}

void NetSharingParts::join()
{
    if (isShared() || !startLink())
        return;
    tell(QStringLiteral("LOOKING FOR OPEN NETS ON ") + serverName());
    // The answer comes back as netsListed and is handled by onNetsListed.
    link_->listNets();
}

void NetSharingParts::onNetsListed(const QList<SharedNetInfo> &nets, const QString &error)
{
    // A list that arrives after a net has been shared in the meantime is ignored.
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
    const JournalNet own = sources_.journal.net();
    bool bringIn = false;
    // When the own net is empty, joining asks nothing and nothing is brought in.
    if (!own.stations.isEmpty()) {
        const Dialogs::Button answer = services_.dialogs.message(
            parent, QStringLiteral("Join Net"), joinQuestion(own.checkinsFigure(), chosen->name),
            Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, Dialogs::Button::Yes);
        if (answer == Dialogs::Button::Cancel)
            return;
        // Yes brings the own entries in; No keeps them aside once the joined net first replaces
        // the journal (see follow).
        bringIn = answer == Dialogs::Button::Yes;
    }
    makeSession();
    netName_ = chosen->name;
    keepOwnNetAside_ = !bringIn;
    link_->join(chosen->id);
    if (bringIn) {
        // The own entries become shared events only after the join is asked for, and each one is
        // logged and sent through send.
        for (const SharedEvent &event : session_->bringIn(SharedNetOpening::broughtIn(own, services_.clock.nowUtc())))
            send(event);
    }
}

QString NetSharingParts::joinQuestion(int checkins, const QString &netName)
{
    return QStringLiteral("This station holds %1 check-in(s) of its own.\n\n"
                          "Yes brings them into \"%2\" as this station's entries, in their order; a station already "
                          "there is a DUPLICATE.\n"
                          "No keeps them aside, in a session log in the journal folder that File > Open opens, and "
                          "shows the shared net in their place.\n"
                          "Cancel does not join.")
        .arg(checkins)
        .arg(netName);
}

void NetSharingParts::offerRejoin()
{
    const JournalSharing sharing = sources_.journal.net().sharing;
    // There is nothing to do unless the restored journal names a shared net or still holds
    // unconfirmed entries.
    if (isShared() || (!sharing.isShared() && sharing.unconfirmed.isEmpty()))
        return;
    if (!sharing.isShared() || !services_.history
        || services_.history->location().engine != HistoryLocation::Engine::PostgreSQL) {
        // Entries of a net that was never opened on the server, or of a server no longer
        // chosen: the net keeps them here, and nothing waits to send them.
        if (sharing.isShared())
            warn(QStringLiteral("The restored net was shared as \"%1\"; Options > Net History no longer names its "
                                "server, so it goes on at this station only.").arg(sharing.netName));
        // As in onOpenFailed, a net id of 0 with no name or station is recorded, and the net then
        // stands as this station's own.
        sources_.journal.recordSharedNet(0, {}, {});
        return;
    }
    QString question = QStringLiteral("The restored net was shared as \"%1\" on %2.")
                           .arg(PrintableText::escaped(sharing.netName, 64), serverName());
    // The count of unconfirmed entries is mentioned only when there are some.
    if (!sharing.unconfirmed.isEmpty())
        question += QStringLiteral(" %1 of this station's entries may not have reached the server; joining sends them.")
                        .arg(sharing.unconfirmed.size());
    question += QStringLiteral("\n\nJoin the shared net again? No keeps the net at this station only.");
    const Dialogs::Button answer = services_.dialogs.message(sources_.window.dialogParent, QStringLiteral("Join Net"),
                                                             question, Dialogs::Buttons::YesNo, Dialogs::Icon::Question,
                                                             Dialogs::Button::Yes);
    if (answer != Dialogs::Button::Yes) {
        sources_.journal.recordSharedNet(0, {}, {});
        return;
    }
    rejoin(sharing);
}

void NetSharingParts::rejoin(const JournalSharing &sharing)
{
    // The kept station name is reused, so that the server takes the resent entries as this
    // station's own.
    if (!startLink(sharing.station))
        return;
    makeSession();
    netName_ = sharing.netName;
    QList<SharedEvent> unsent;
    for (const JournalOutgoing &sent : sharing.unconfirmed)
        unsent.append(SharedEvent::fromOutgoing(sent, sharing.station));
    session_->resume(unsent);
    SharedNetInfo net;
    net.id = sharing.netId;
    net.name = sharing.netName;
    link_->resume(net);
    // Sent again with their first ids: the server keeps each once.
    for (const SharedEvent &event : unsent)
        link_->send(event);
}

void NetSharingParts::send(const SharedEvent &event)
{
    // Logging before sending means that every event stays in the journal as sent, even if the link
    // never delivers it.
    sources_.journal.recordSharedSent(event.outgoing());
    link_->send(event);
}

void NetSharingParts::showPendingMarks(bool linesRebuilt)
{
    if (!session_)
        return;
    const QList<int> &now = session_->pendingLines();
    FlagsDesk &flags = sources_.traffic.flags();
    // Without a rebuild, marks on lines that are no longer pending are taken off first; after a
    // rebuild only the lines pending now are marked.
    if (!linesRebuilt) {
        QList<int> gone;
        for (int line : std::as_const(shownPending_)) {
            if (!now.contains(line))
                gone.append(line);
        }
        flags.markPending(gone, false);
    }
    flags.markPending(now, true);
    // shownPending_ remembers what is marked, so the next call can work out the difference.
    shownPending_ = now;
}

void NetSharingParts::takeOver()
{
    if (!isShared())
        return;
    // This station claims net control at once, without waiting for the server's netControlChanged.
    link_->takeOver();
    emit netControlHeld(true);
    // This station's operator has net control now; the caption follows at every station
    // with the net control record.
    NetInfoPanel &netInfo = sources_.window.netInfo;
    netInfo.showOwnNetControl();
    // The caption is built from this operator's own name and call.
    netInfo.setNetControl(NetIdentity::caption(sources_.identity.userName, sources_.identity.userCall));
    sources_.journal.recordNetControl(netInfo.netControlHeading(), netInfo.netControl());
    tell(QStringLiteral("NET CONTROL TAKEN OVER"));
}

void NetSharingParts::end(bool orderly)
{
    // With no session there is nothing shared to end.
    if (!session_)
        return;
    // Only the station holding net control closes the net on an orderly end; the others just wait
    // for their entries to be sent.
    if (orderly && hasNetControl_)
        link_->closeNet();
    // Example: with EndWaitMs at 1500, any entries still unsent after 1.5 s stay unconfirmed in
    // the journal for the next start.
    if (!link_->waitUntilSent(EndWaitMs)) {
        qWarning("Shared net: the server did not take every entry before the end; this station's journal keeps them "
                 "and the next start offers to send them");
        return;
    }
    // The server holds every entry handed over, whether or not its answer came in yet.
    const QList<JournalOutgoing> unconfirmed = sources_.journal.net().sharing.unconfirmed;
    // The list is copied first, so the loop does not walk the journal's own list while it records
    // into the journal.
    for (const JournalOutgoing &sent : unconfirmed)
        sources_.journal.recordSharedConfirmed(sent.eventId);
}

void NetSharingParts::onOpened(const SharedNetInfo &net)
{
    // The opened net's net control decides whether this station holds it and whether Take Over is
    // offered.
    hasNetControl_ = net.netControl == link_->station();
    takeOverAction_->setEnabled(!hasNetControl_);
    // The journal keeps the net's id and name and this station's name, which offerRejoin reads
    // after a restore.
    sources_.journal.recordSharedNet(net.id, net.name, link_->station());
    emit netControlHeld(hasNetControl_);
    tell(QStringLiteral("SHARED NET %1").arg(net.name.toUpper()));
    emit joined(net.name);
}

void NetSharingParts::onOpenFailed(const QString &reason)
{
    // Nothing was shared: the station's net stays its own. The link goes once its signal is done.
    sources_.journal.recordSharedNet(0, {}, {});
    // Everything that makeSession and startLink set up is undone here, so that Share and Join can
    // be tried again.
    session_.reset();
    shownPending_.clear();
    // deleteLater rather than delete, because this slot runs from the link's own signal.
    link_.release()->deleteLater();
    sources_.window.session.roster().setChangeObserver({});
    shareAction_->setEnabled(true);
    joinAction_->setEnabled(true);
    services_.dialogs.message(sources_.window.dialogParent, QStringLiteral("Shared Net"), reason, Dialogs::Buttons::Ok,
                              Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
}

void NetSharingParts::onRecorded(const JournalEvent &event)
{
    // Records made while changes from the server are being applied are not sent back out.
    if (!session_ || bringingIn_)
        return;
    QString refused;
    // local returns no event for a record that is not shared; refused is filled only when a record
    // cannot be shared, and only then is the operator warned.
    if (const std::optional<SharedEvent> shared = session_->local(event, &refused)) {
        send(*shared);
        showPendingMarks(false);
    } else if (!refused.isEmpty()) {
        warn(QStringLiteral("An entry was not shared: it holds %1. It stays at this station only.").arg(refused));
    }
}

void NetSharingParts::onMemberWritten(const MemberRecord &before, const MemberRecord &after)
{
    if (!session_ || bringingIn_)
        return;
    send(session_->localMember({before, after}));
}

void NetSharingParts::onReceived(const QList<SharedEvent> &events)
{
    if (!session_)
        return;
    // Members first: the net's lines are read against the member file as it now stands.
    bringInMembers(session_->take(events));
    // Ids the server has confirmed are marked in the journal, so a rejoin does not send them
    // again.
    for (const QString &id : session_->takeConfirmed())
        sources_.journal.recordSharedConfirmed(id);
    follow(session_->update());
}

void NetSharingParts::bringInMembers(const QList<SharedEvent> &changes)
{
    Roster &roster = sources_.window.session.roster();
    // The flag keeps the roster writes made here from reaching onMemberWritten and going back to
    // the server.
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
    // An update that changed nothing only refreshes the pending marks.
    if (!update.changed) {
        showPendingMarks(false);
        return;
    }
    bringingIn_ = true;
    // On the first replacing update after a join answered No, the own net is put aside before the
    // journal adopts the shared one; the flag is then cleared, so this happens only once.
    if (update.replace && keepOwnNetAside_) {
        keepOwnNetAside();
        keepOwnNetAside_ = false;
    }
    // The journal takes the events, replacing its net when update.replace is set, and the window
    // is then rebuilt from the journal.
    sources_.journal.adopt(update.events, update.replace);
    JournalRestore::apply(sources_.journal.net(), sources_.window);
    sources_.traffic.showNet();
    bringingIn_ = false;
    // The lines were rebuilt, so the pending marks are set afresh.
    showPendingMarks(true);
}

// The station's own net, before the joined one takes its place: its journal and a session
// log of its lines stay in the journal folder, and the operator is told where. The log is
// written (and synced) on a pool thread: the net goes on meanwhile.
void NetSharingParts::keepOwnNetAside()
{
    const QString journal = sources_.journal.keepCopyAside(QStringLiteral("before-join-"));
    // With no copy path, or with no stations, no log is written and the operator is not told.
    if (journal.isEmpty() || sources_.journal.net().stations.isEmpty())
        return;
    QString logPath = journal;
    // The log goes next to the kept journal, with ".log" in place of ".journal".
    logPath.replace(QStringLiteral(".journal"), QStringLiteral(".log"));
    SessionLog log;
    log.date = SessionLog::dateText(services_.clock.now().date());
    for (const JournalStation &station : sources_.journal.net().stations)
        log.stations.append(station.line);
    const int checkins = sources_.journal.net().checkinsFigure();
    // The QPointer lets the main-thread callback check that this object still exists before it
    // uses it.
    QPointer<NetSharingParts> self(this);
    QThreadPool::globalInstance()->start([self, log, logPath, journal, checkins] {
        const QString failure = SessionLogFile::write(logPath, log);
        // The result is handed back to the main thread through qApp, where the notice bar is used.
        QMetaObject::invokeMethod(qApp, [self, failure, logPath, journal, checkins] {
            // If writing the log failed, the notice points to the kept journal instead.
            const QString kept = failure.isEmpty() ? logPath : journal;
            qInfo("Shared net: this station's own net was kept as %s", qUtf8Printable(kept));
            if (self)
                self->sources_.notices.showWarning(
                    QStringLiteral("This station's own net (%1 check-ins) was kept aside as %2%3")
                        .arg(checkins)
                        .arg(QDir::toNativeSeparators(kept), failure.isEmpty() ? QStringLiteral("; File > Open opens it.")
                                                                               : QStringLiteral(" (its journal).")));
        });
    });
}

void NetSharingParts::onOnlineChanged(bool online, const QString &reason)
{
    online_ = online;
    if (!online) {
        // The warning text is kept so that the same notice can be withdrawn when the link comes
        // back online.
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
