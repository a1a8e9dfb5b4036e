/*
 * Models one operator's station for the shared-net tests: a local JournalNet, a SharedNetSession
 * that turns local entries into shared events and received events back into journal events, and a
 * SharedNetLink that reaches the server through a FaultProxy. enter() applies an entry locally
 * first and sends only what the session produces. Received events pass through the session, and
 * follow() applies the result. Sent event ids, link and session problems, and failures to follow
 * are collected for the tests to inspect.
 */
#include "SimulatedStation.h"

#include <QSignalSpy>
#include <QTest>

namespace {

HistoryLocation through(HistoryLocation server, const FaultProxy &proxy)
{
    // Keeps the rest of the server's location and sends the link to the proxy's local port
    // instead.
    server.host = QStringLiteral("127.0.0.1");
    server.port = proxy.port();
    return server;
}

} // namespace

SimulatedStation::SimulatedStation(HistoryLocation server, const QString &name, QHash<QString, int> records)
    : proxy(quint16(server.port)), link(std::make_unique<SharedNetLink>(through(server, proxy), name)),
      session(name, [this](const QString &call) { return recordOf(call); }), name_(name), records_(std::move(records))
{
    // Rejections become problems, and the online state is tracked for settle()'s report.
    connect(link.get(), &SharedNetLink::received, this, &SimulatedStation::received);
    connect(link.get(), &SharedNetLink::rejected, this, [this](const QString &why) { problems.append(why); });
    connect(link.get(), &SharedNetLink::onlineChanged, this, [this](bool online) { online_ = online; });
}

// The link ends before the proxy it goes through.
SimulatedStation::~SimulatedStation()
{
    link.reset();
}

void SimulatedStation::start(const QString &netControlCaption)
{
    // Start and NetControl share one timestamp, giving the station a begun net with a net control
    // line.
    JournalEvent start;
    start.type = JournalEvent::Start;
    start.time = QDateTime::currentDateTimeUtc();
    net.apply(start);
    JournalEvent control;
    control.type = JournalEvent::NetControl;
    control.time = start.time;
    control.text = QStringLiteral("NET CONTROL");
    control.call = netControlCaption;
    net.apply(control);
}

bool SimulatedStation::open(const QString &netName, qint64 *netId, int timeoutMs)
{
    // The spy is created before openNew(), so an opened signal sent during the wait is not missed.
    QSignalSpy opened(link.get(), &SharedNetLink::opened);
    SharedNetSession::Update update;
    const QList<SharedEvent> opening = session.open(net, QDateTime::currentDateTimeUtc(), &update);
    for (const SharedEvent &event : opening)
        sentIds.append(event.eventId);
    // The local net takes on the session's opening update before the link sends the opening
    // events.
    follow(update);
    link->openNew(netName, opening);
    if (!QTest::qWaitFor([&] { return !opened.isEmpty(); }, timeoutMs))
        return false;
    *netId = opened.first().first().value<SharedNetInfo>().id;
    return true;
}

bool SimulatedStation::join(qint64 netId, int timeoutMs)
{
    // Success means only that opened arrived; the shared net reaches this station through
    // received().
    QSignalSpy opened(link.get(), &SharedNetLink::opened);
    link->join(netId);
    return QTest::qWaitFor([&] { return !opened.isEmpty(); }, timeoutMs);
}

bool SimulatedStation::enter(JournalEvent event)
{
    // Overwrites any time the caller set, so every entry is stamped when it is made.
    event.time = QDateTime::currentDateTimeUtc();
    // A non-empty reason means the local net refused the entry; nothing is sent then.
    if (!net.apply(event).isEmpty())
        return false;
    // The session may produce no shared event for an entry; then only the local net changes.
    if (const std::optional<SharedEvent> shared = session.local(event)) {
        sentIds.append(shared->eventId);
        link->send(*shared);
    }
    return true;
}

void SimulatedStation::received(const QList<SharedEvent> &events)
{
    // An empty batch leaves the last sequence as it was.
    if (!events.isEmpty())
        lastSequence_ = events.last().sequence;
    follow(session.receive(events));
}

void SimulatedStation::follow(const SharedNetSession::Update &update)
{
    problems += update.problems;
    if (update.changed) {
        // On a replace, the net is rebuilt from scratch and events that do not apply are dropped
        // without being recorded.
        if (update.replace) {
            // As the journal adopts a net built anew: what cannot follow is not written.
            net = JournalNet();
            for (const JournalEvent &event : update.events)
                net.apply(event);
        } else {
            for (const JournalEvent &event : update.events) {
                if (const QString why = net.apply(event); !why.isEmpty())
                    failures.append(QStringLiteral("%1 could not follow its net: %2").arg(name_, why));
            }
        }
    }
    // The updated callback is optional and sees every update, changed or not.
    if (updated)
        updated(update);
}

bool SimulatedStation::isQuiet(qint64 serverLast) const
{
    return session.unconfirmedCount() == 0 && lastSequence_ == serverLast;
}
