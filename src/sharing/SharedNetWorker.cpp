#include "SharedNetWorker.h"

#include "SharedNetSchema.h"

#include <QAbstractEventDispatcher>
#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace {

const QString channel = QStringLiteral("kestrelo_net");
constexpr int lookIntervalMs = 1000;
// A server that is away is tried again after a second, then every one and a half: soon
// enough that a returning link brings the stations together within two seconds.
constexpr int firstRetryMs = 1000;
constexpr int longestRetryMs = 1500;
constexpr int outboxBatch = 100;   // events in one transaction
constexpr int fetchRows = 500;
constexpr int fetchBytes = 8 << 20; // bodies read in one batch, past its first row
// Text past the events' bounds is left on the server: its length is enough to refuse it.
constexpr int textCap = SharedEvent::MaxTextSize;

QAtomicInt connectionCount;

// Rows after a sequence, in the server's order; bodies past the limit and text past the cap
// stay on the server, and a batch holds only so many bytes of bodies.
const QString fetchStatement =
    QStringLiteral("SELECT sequence, left(event_id, %2), char_length(event_id), left(station, %2), char_length(station),"
                   " left(kind, %2), char_length(kind), left(subject, %2), char_length(subject),"
                   " CASE WHEN body_size <= %1 THEN body END, body_size"
                   " FROM (SELECT sequence, event_id::text, station::text, kind::text, subject::text, body,"
                   " octet_length(body) AS body_size,"
                   " sum(least(coalesce(octet_length(body), 0), %1)) OVER (ORDER BY sequence) AS running"
                   " FROM kestrelo_shared_events WHERE net_id = ? AND sequence > ? ORDER BY sequence LIMIT %3) AS batch"
                   " WHERE running - least(coalesce(body_size, 0), %1) < %4 ORDER BY sequence")
        .arg(SharedEvent::MaxBodySize)
        .arg(textCap)
        .arg(fetchRows)
        .arg(fetchBytes);

// A net's texts, cut on the server as the events' are: a row no station wrote could hold
// any length, and the list is read every time a station joins.
const QString netColumns = QStringLiteral("net_id, left(name, %1), opened_at, left(opened_by, %1), left(net_control, %1)")
                               .arg(textCap);

// Runs `statement` with each ? filled by the next of `values`, quoted by the driver: one
// trip to the server, and no prepared statement left to free on a connection that broke.
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values, QString *error)
{
    QString filled;
    qsizetype next = 0;
    for (const QChar c : statement) {
        if (c == u'?' && next < values.size()) {
            QSqlField field(QString(), values.at(next).metaType());
            field.setValue(values.at(next++));
            filled += query.driver()->formatValue(field);
        } else {
            filled += c;
        }
    }
    query.setForwardOnly(true);
    if (query.exec(filled))
        return true;
    *error = query.lastError().text();
    return false;
}

SharedNetInfo netOf(const QSqlQuery &query)
{
    SharedNetInfo net;
    net.id = query.value(0).toLongLong();
    net.name = query.value(1).toString();
    net.openedAt = query.value(2).toDateTime();
    net.openedBy = query.value(3).toString();
    net.netControl = query.value(4).toString();
    return net;
}

// A text column of a row: its first characters and its length, as fetchStatement reads them.
struct TextColumn
{
    int column;
    const char *name;        // "event id"
    const char *withLength;  // "an event id of %1 characters"
    QString SharedEvent::*field;
};

const TextColumn textColumns[] = {
    {1, "event id", "an event id of %1 characters", &SharedEvent::eventId},
    {3, "station name", "a station name of %1 characters", &SharedEvent::station},
    {5, "kind", "a kind of %1 characters", &SharedEvent::kind},
    {7, "subject", "a subject of %1 characters", &SharedEvent::subject},
};

// The event of a row as fetchStatement reads it; what is wrong with it in `problem`.
SharedEvent eventOf(const QSqlQuery &query, QString *problem)
{
    SharedEvent event;
    event.sequence = query.value(0).toLongLong();
    for (const TextColumn &text : textColumns) {
        const QVariant value = query.value(text.column);
        const qint64 length = query.value(text.column + 1).toLongLong();
        if (value.isNull()) {
            *problem = QStringLiteral("no %1").arg(QLatin1String(text.name));
            return event;
        }
        if (length > textCap) {
            *problem = QString::fromLatin1(text.withLength).arg(length);
            return event;
        }
        event.*text.field = value.toString();
    }
    const QVariant body = query.value(9);
    const QVariant size = query.value(10);
    if (size.isNull()) {
        *problem = QStringLiteral("no event body");
    } else if (size.toLongLong() > SharedEvent::MaxBodySize) {
        *problem = QStringLiteral("an event body of %1 bytes").arg(size.toLongLong());
    } else if (body.metaType().id() != QMetaType::QByteArray) {
        *problem = QStringLiteral("an event body that is no bytes");
    } else {
        event.body = body.toByteArray();
        *problem = event.problem();
    }
    return event;
}

} // namespace

SharedNetWorker::SharedNetWorker(HistoryLocation server, QString station)
    : server_(std::move(server)), station_(std::move(station)),
      connectionName_(QStringLiteral("kestrelo-shared-net-%1").arg(connectionCount.fetchAndAddRelaxed(1)))
{
}

SharedNetWorker::~SharedNetWorker()
{
    if (QSqlDatabase::contains(connectionName_)) {
        database().close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

void SharedNetWorker::countHandedOver()
{
    QMutexLocker lock(&unsentLock_);
    ++unsent_;
}

bool SharedNetWorker::waitUntilSent(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&unsentLock_);
    while (unsent_ > 0) {
        if (!allSent_.wait(&unsentLock_, deadline))
            break;
    }
    return unsent_ == 0;
}

void SharedNetWorker::stop()
{
    stopping_ = true;
    watchdog_.stopAll();
}

void SharedNetWorker::markSent(int count)
{
    QMutexLocker lock(&unsentLock_);
    unsent_ -= count;
    if (unsent_ == 0)
        allSent_.wakeAll();
}

void SharedNetWorker::start()
{
    timer_ = new QTimer(this);
    timer_->setInterval(lookIntervalMs);
    connect(timer_, &QTimer::timeout, this, &SharedNetWorker::look);
    timer_->start();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &SharedNetWorker::checkConnection);
}

// libpq closes the socket of a connection the server has ended as soon as the driver
// reads from it for notifications; the driver would then go on watching a closed socket,
// whose number the next connection anywhere in the program may be given.
void SharedNetWorker::checkConnection()
{
    if (connected_ && !database().isOpen())
        lost(QStringLiteral("keep the connection"), QStringLiteral("it was closed"));
}

QSqlDatabase SharedNetWorker::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

QString SharedNetWorker::failure(const QString &what, const QString &reason) const
{
    const QString why = reason.trimmed().isEmpty() ? QStringLiteral("no reason given") : reason.trimmed();
    return QStringLiteral("The shared net server %1 could not %2: %3").arg(server_.displayName(), what, why);
}

// Closes the connection after a failure, so that the next look connects anew, and says
// once that the server is away while there is a net or an event waiting for it.
QString SharedNetWorker::lost(const QString &what, const QString &reason)
{
    const QString message = watchdog_.cutOff()
                                ? failure(what, QStringLiteral("it did not answer within %1 seconds").arg(CallLimitMs / 1000))
                                : failure(what, reason);
    closeConnection();
    retryDelayMs_ = retryDelayMs_ == 0 ? firstRetryMs : longestRetryMs;
    nextTry_.setRemainingTime(retryDelayMs_);
    // Tried as soon as it is due: left to the look every second, a try would wait up to a second more.
    if (timer_)
        QTimer::singleShot(retryDelayMs_, Qt::PreciseTimer, this, &SharedNetWorker::lookSoon);
    if (online_ && (netId_ != 0 || !outbox_.isEmpty())) {
        online_ = false;
        emit onlineChanged(false, message);
    }
    return message;
}

void SharedNetWorker::closeConnection()
{
    // The watch ends first: once closed, the socket's number may be given to another file.
    watchdog_.forget();
    if (connected_) {
        connected_ = false;
        database().close();
    }
}

ServerWatchdog::Call SharedNetWorker::limit()
{
    return ServerWatchdog::Call(watchdog_, database(), CallLimitMs);
}

bool SharedNetWorker::connectToServer(QString *error)
{
    if (server_.engine != HistoryLocation::Engine::PostgreSQL) {
        *error = QStringLiteral("A shared net needs the club's PostgreSQL server; %1 is a SQLite file.").arg(server_.displayName());
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = QStringLiteral("Qt's QPSQL database driver is not installed");
        return false;
    }
    if (!QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        server_.configureServerConnection(db);
        connect(db.driver(), &QSqlDriver::notification, this, &SharedNetWorker::notified);
    }
    QSqlDatabase db = database();
    if (!db.open()) {
        *error = db.lastError().text();
        db.close();
        return false;
    }
    bool subscribed = false;
    {
        const ServerWatchdog::Call call(watchdog_, db, CallLimitMs);
        subscribed = db.driver()->subscribeToNotification(channel);
    }
    if (!subscribed) {
        *error = watchdog_.cutOff() ? QStringLiteral("it did not answer within %1 seconds").arg(CallLimitMs / 1000)
                                    : QStringLiteral("the server's notifications could not be had: %1").arg(db.driver()->lastError().text());
        db.close();
        return false;
    }
    connected_ = true;
    retryDelayMs_ = 0;
    return true;
}

bool SharedNetWorker::ensureConnected(QString *reason)
{
    if (connected_ && database().isOpen())
        return true;
    if (stopping_) {
        if (reason)
            *reason = failure(QStringLiteral("be reached"), QStringLiteral("the program is ending"));
        return false;
    }
    if (connected_) {
        const QString message = lost(QStringLiteral("keep the connection"), QStringLiteral("it was closed"));
        if (reason)
            *reason = message;
        return false;
    }
    QString error;
    if (connectToServer(&error))
        return true;
    const QString message = lost(QStringLiteral("be reached"), error);
    if (reason)
        *reason = server_.engine == HistoryLocation::Engine::PostgreSQL ? message : error;
    return false;
}

bool SharedNetWorker::commit(QString *error)
{
    if (database().commit())
        return true;
    *error = database().lastError().text();
    return false;
}

void SharedNetWorker::notified(const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload)
{
    // This station's own events are read right after they went out.
    if (name == channel && source != QSqlDriver::SelfSource && netId_ != 0 && payload.toString() == QString::number(netId_))
        lookSoon();
}

// Events handed over together, and notifications that come in a burst, make one look.
void SharedNetWorker::lookSoon()
{
    if (lookQueued_)
        return;
    lookQueued_ = true;
    QMetaObject::invokeMethod(this, &SharedNetWorker::look, Qt::QueuedConnection);
}

void SharedNetWorker::look()
{
    lookQueued_ = false;
    if (netId_ == 0 && outbox_.isEmpty())
        return;
    // While the server is away, connections are tried only so often: each may take the
    // whole connect_timeout.
    if (!connected_ && !nextTry_.hasExpired())
        return;
    if (!ensureConnected() || !sendOutbox() || !carryOutWishes())
        return;
    if (netId_ != 0 && (!readNetControl() || !fetch()))
        return;
    if (!online_) {
        online_ = true;
        emit onlineChanged(true, {});
    }
}

void SharedNetWorker::listNets()
{
    QString error;
    if (!ensureConnected(&error)) {
        emit netsListed({}, error);
        return;
    }
    const auto call = limit();
    bool present = false;
    QSqlQuery query(database());
    if (!SharedNetSchema::exists(database(), &present, &error)
        || (present
            && !run(query,
                    QStringLiteral("SELECT %1 FROM kestrelo_shared_nets WHERE closed_at IS NULL ORDER BY opened_at DESC, net_id DESC")
                        .arg(netColumns),
                    {}, &error))) {
        emit netsListed({}, lost(QStringLiteral("list the nets"), error));
        return;
    }
    QList<SharedNetInfo> nets;
    while (present && query.next())
        nets.append(netOf(query));
    emit netsListed(nets, {});
}

void SharedNetWorker::openNew(const QString &name, const QList<SharedEvent> &opening)
{
    leave();
    QString error;
    if (!ensureConnected(&error)) {
        emit openFailed(error);
        return;
    }
    for (const SharedEvent &event : opening) {
        if (const QString problem = event.sendingProblem(); !problem.isEmpty()) {
            emit openFailed(QStringLiteral("The shared net was not opened: one of its first events holds %1.").arg(problem));
            return;
        }
    }
    const auto call = limit();
    QSqlDatabase db = database();
    if (!SharedNetSchema::create(db, &error)) {
        emit openFailed(lost(QStringLiteral("prepare the shared net's tables"), error));
        return;
    }
    // The net and its first events are there together, or not at all.
    QSqlQuery row(db);
    if (!db.transaction()) {
        emit openFailed(lost(QStringLiteral("open the net"), db.lastError().text()));
        return;
    }
    if (!run(row,
             QStringLiteral("INSERT INTO kestrelo_shared_nets (name, opened_by, net_control) VALUES (?, ?, ?) RETURNING %1")
                 .arg(netColumns),
             {name, station_, station_}, &error)
        || !row.next() || !appendEvents(row.value(0).toLongLong(), opening, &error) || !commit(&error)) {
        emit openFailed(lost(QStringLiteral("open the net"), error));
        return;
    }
    enter(netOf(row));
}

void SharedNetWorker::join(qint64 id)
{
    leave();
    QString error;
    if (!ensureConnected(&error)) {
        emit openFailed(error);
        return;
    }
    const auto call = limit();
    bool present = false;
    QSqlQuery row(database());
    if (!SharedNetSchema::exists(database(), &present, &error)
        || (present
            && !run(row, QStringLiteral("SELECT %1 FROM kestrelo_shared_nets WHERE net_id = ? AND closed_at IS NULL").arg(netColumns),
                    {id}, &error))) {
        emit openFailed(lost(QStringLiteral("find the net"), error));
        return;
    }
    if (!present || !row.next()) {
        emit openFailed(QStringLiteral("The shared net server %1 has no open net numbered %2.").arg(server_.displayName(), QString::number(id)));
        return;
    }
    enter(netOf(row));
}

void SharedNetWorker::resume(const SharedNetInfo &net)
{
    leave();
    enter(net);
}

void SharedNetWorker::enter(const SharedNetInfo &net)
{
    netId_ = net.id;
    netControl_ = net.netControl;
    emit opened(net);
    emit netControlChanged(net.netControl);
    look();
}

void SharedNetWorker::leave()
{
    netId_ = 0;
    last_ = 0;
    netControl_.clear();
    takeOverWanted_ = false;
    closeWanted_ = false;
}

void SharedNetWorker::send(const SharedEvent &event)
{
    // Faults of the caller's: said once each, and not kept.
    if (netId_ == 0) {
        qWarning("The shared net link dropped an event handed over before any net was joined.");
        markSent(1);
        return;
    }
    if (const QString problem = event.sendingProblem(); !problem.isEmpty()) {
        qWarning("The shared net link dropped an event that holds %s.", qPrintable(problem));
        markSent(1);
        return;
    }
    outbox_.append({netId_, event});
    lookSoon();
}

void SharedNetWorker::takeOver()
{
    takeOverWanted_ = netId_ != 0;
    lookSoon();
}

void SharedNetWorker::closeNet()
{
    closeWanted_ = netId_ != 0;
    lookSoon();
}

// Within an open transaction. The net's lock makes the server's order of its events the
// order they are committed in, so a reader that has every event up to one sequence never
// misses one committed later with a smaller sequence.
bool SharedNetWorker::appendEvents(qint64 net, const QList<SharedEvent> &events, QString *error)
{
    QSqlDatabase db = database();
    QSqlQuery lock(db);
    if (!run(lock, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {net}, error))
        return false;
    for (const SharedEvent &event : events) {
        QSqlQuery insert(db);
        if (!run(insert,
                 QStringLiteral("INSERT INTO kestrelo_shared_events (net_id, event_id, station, kind, subject, body)"
                                " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (net_id, event_id) DO NOTHING"),
                 {net, event.eventId, event.station, event.kind, event.subject, event.body}, error))
            return false;
    }
    QSqlQuery notify(db);
    return run(notify, QStringLiteral("SELECT pg_notify(?, ?)"), {channel, QString::number(net)}, error);
}

bool SharedNetWorker::sendOutbox()
{
    while (!outbox_.isEmpty()) {
        const qint64 net = outbox_.first().net;
        QList<SharedEvent> events;
        for (int i = 0; i < outbox_.size() && events.size() < outboxBatch && outbox_.at(i).net == net; ++i)
            events.append(outbox_.at(i).event);
        QString error;
        const auto call = limit();
        if (!database().transaction()) {
            lost(QStringLiteral("take the events"), database().lastError().text());
            return false;
        }
        if (!appendEvents(net, events, &error) || !commit(&error)) {
            lost(QStringLiteral("take the events"), error);
            return false;
        }
        outbox_.remove(0, events.size());
        markSent(events.size());
    }
    return true;
}

bool SharedNetWorker::carryOutWishes()
{
    const auto call = limit();
    QString error;
    if (takeOverWanted_) {
        QSqlQuery update(database());
        QSqlQuery notify(database());
        if (!database().transaction()
            || !run(update, QStringLiteral("UPDATE kestrelo_shared_nets SET net_control = ? WHERE net_id = ?"), {station_, netId_}, &error)
            || !run(notify, QStringLiteral("SELECT pg_notify(?, ?)"), {channel, QString::number(netId_)}, &error) || !commit(&error)) {
            lost(QStringLiteral("hand net control over"), error.isEmpty() ? database().lastError().text() : error);
            return false;
        }
        takeOverWanted_ = false;
    }
    if (closeWanted_) {
        QSqlQuery update(database());
        if (!run(update, QStringLiteral("UPDATE kestrelo_shared_nets SET closed_at = now() WHERE net_id = ? AND closed_at IS NULL"),
                 {netId_}, &error)) {
            lost(QStringLiteral("close the net"), error);
            return false;
        }
        closeWanted_ = false;
    }
    return true;
}

bool SharedNetWorker::readNetControl()
{
    const auto call = limit();
    QString error;
    QSqlQuery row(database());
    if (!run(row, QStringLiteral("SELECT left(net_control, %1) FROM kestrelo_shared_nets WHERE net_id = ?").arg(textCap),
             {netId_}, &error)) {
        lost(QStringLiteral("read the net"), error);
        return false;
    }
    if (row.next() && row.value(0).toString() != netControl_) {
        netControl_ = row.value(0).toString();
        emit netControlChanged(netControl_);
    }
    return true;
}

bool SharedNetWorker::fetch()
{
    int rows = 0;
    do {
        if (!fetchBatch(&rows))
            return false;
    } while (rows > 0);
    return true;
}

// Gives the good rows of one batch and tells each bad one; either way a row is passed for good.
bool SharedNetWorker::fetchBatch(int *rows)
{
    *rows = 0;
    const auto call = limit();
    QString error;
    QSqlQuery query(database());
    if (!run(query, fetchStatement, {netId_, last_}, &error)) {
        lost(QStringLiteral("give the events"), error);
        return false;
    }
    QList<SharedEvent> events;
    while (query.next()) {
        QString problem;
        const SharedEvent event = eventOf(query, &problem);
        if (event.sequence <= last_)
            break; // out of the server's order: no row past it can be trusted in this batch
        ++*rows;
        last_ = event.sequence;
        if (problem.isEmpty())
            events.append(event);
        else
            emit rejected(QStringLiteral("Row %1 of the shared net on %2 was left out: it holds %3.")
                              .arg(event.sequence)
                              .arg(server_.displayName(), problem));
    }
    if (!events.isEmpty())
        emit received(events);
    return true;
}
