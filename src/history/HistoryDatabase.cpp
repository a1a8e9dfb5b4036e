/*
 * Wraps one named Qt SQL connection to the net history, either a SQLite file or a PostgreSQL
 * server. Each reading or writing call clears error_ and then goes through ready(), which
 * reconnects and migrates the schema if the last attempt failed, so a lost connection is retried
 * on the next call. Failures pass through fail(), which stores the message in error_ and returns
 * false, letting a caller fail in one expression. Writes run inside a transaction. writeNet uses
 * an insert, or else a guarded update, to decide whether an incoming copy of a net replaces the
 * stored one, and hands the net's other rows to HistoryNetRows.
 */
#include "HistoryDatabase.h"

#include "HistoryNetRows.h"
#include "HistorySchema.h"
#include "HistoryValues.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using HistoryValues::moment;
using HistoryValues::momentOf;
using HistoryValues::text;

namespace {

// Qt keeps connections in a process-wide registry by name. This atomic counter gives each instance
// its own name, even when instances are made on different threads.
QAtomicInt connectionCount;

QString dayText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

QDate dayOf(const QVariant &value)
{
    // Only the first ten characters are parsed, so a day stored either as plain text or with a
    // time part still yields its date.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

HistoryNet::Source sourceOf(const QString &value)
{
    if (value == QLatin1String("imported"))
        return HistoryNet::Source::Imported;
    if (value == QLatin1String("restored"))
        return HistoryNet::Source::Restored;
    // Any other text, including an empty value, reads as a live net.
    return HistoryNet::Source::Live;
}

} // namespace

HistoryDatabase::HistoryDatabase(HistoryLocation location)
    : location_(std::move(location)),
      connectionName_(QStringLiteral("kestrelo-history-%1").arg(connectionCount.fetchAndAddRelaxed(1)))
{
}

HistoryDatabase::~HistoryDatabase()
{
    {
        // Scoped so this handle is gone before removeDatabase, which warns while any QSqlDatabase
        // copy of the connection still exists.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase HistoryDatabase::connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

bool HistoryDatabase::isOpen() const
{
    // ready_ alone is not enough, since the connection can close after a successful open.
    return ready_ && QSqlDatabase::database(connectionName_, false).isOpen();
}

bool HistoryDatabase::fail(const QString &what, const QString &reason)
{
    // A blank reason becomes "no reason given", so the message never ends with a bare colon.
    error_ = QStringLiteral("The net history %1 could not %2: %3")
                 .arg(location_.displayName(), what, reason.trimmed().isEmpty() ? QStringLiteral("no reason given") : reason.trimmed());
    return false;
}

bool HistoryDatabase::open()
{
    error_.clear();
    // migrate runs only after connect succeeds. Any failure closes the connection, so isOpen stays
    // false until the next open.
    ready_ = connect() && migrate();
    if (!ready_)
        QSqlDatabase::database(connectionName_, false).close();
    return ready_;
}

// Opens the database again after a failure, so that what could not be written is
// written at the next chance.
bool HistoryDatabase::ready()
{
    if (ready_ && isOpen())
        return true;
    return open();
}

bool HistoryDatabase::connect()
{
    const bool sqlite = location_.engine == HistoryLocation::Engine::SQLite;
    const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return fail(QStringLiteral("be opened"), QStringLiteral("Qt's %1 database driver is not installed").arg(driver));
    // On a retry the registered connection is reused, instead of adding a second one under the
    // same name.
    QSqlDatabase db = QSqlDatabase::contains(connectionName_) ? QSqlDatabase::database(connectionName_, false)
                                                              : QSqlDatabase::addDatabase(driver, connectionName_);
    if (sqlite) {
        const QFileInfo file(location_.sqlitePath);
        // A path that exists but is a folder is refused before the driver tries it.
        if (file.exists() && !file.isFile())
            return fail(QStringLiteral("be opened"), QStringLiteral("it is not a file"));
        if (!QDir().mkpath(file.absolutePath()))
            return fail(QStringLiteral("be opened"), QStringLiteral("its folder %1 cannot be made").arg(file.absolutePath()));
        db.setDatabaseName(location_.sqlitePath);
        // SQLite waits up to 3000 ms for another process's lock before failing a statement.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    } else {
        location_.configureServerConnection(db);
    }
    if (!db.open())
        return fail(QStringLiteral("be opened"), db.lastError().text());
    if (onConnected_)
        onConnected_(db);
    if (sqlite) {
        // A file that is no database is only found out by the first statement read from it.
        QSqlQuery wal(db);
        if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !wal.next())
            return fail(QStringLiteral("be opened"), wal.lastError().text());
        // SQLite keeps foreign_keys per connection, so it is set on every open. NORMAL is the
        // usual durability; saveNet raises it for a net's last write.
        if (!exec(QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("be opened"))
            || !exec(QStringLiteral("PRAGMA synchronous = NORMAL"), QStringLiteral("be opened")))
            return false;
    }
    return true;
}

bool HistoryDatabase::run(QSqlQuery &query, const QString &what)
{
    if (query.exec())
        return true;
    return fail(what, query.lastError().text());
}

bool HistoryDatabase::exec(const QString &statement, const QString &what)
{
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (query.exec(statement))
        return true;
    return fail(what, query.lastError().text());
}

bool HistoryDatabase::rollback()
{
    // Always returns false, so a failing step can return rollback() directly. error_ keeps the
    // message of the step that failed.
    QSqlDatabase::database(connectionName_, false).rollback();
    return false;
}

int HistoryDatabase::schemaVersion(bool *ok)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QStringList tables = db.tables(QSql::Tables);
    *ok = true;
    // With no version table, an empty database counts as version 0 and is created. One that
    // already holds nets or checkins tables is refused rather than altered.
    if (!tables.contains(QStringLiteral("schema_version"))) {
        if (tables.contains(QStringLiteral("nets")) || tables.contains(QStringLiteral("checkins"))) {
            *ok = fail(QStringLiteral("be used"), QStringLiteral("it holds tables of another program"));
        }
        return 0;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !query.next()) {
        *ok = fail(QStringLiteral("be read"), query.lastError().text());
        return 0;
    }
    // The highest row counts, because each migration adds a row instead of updating one.
    return query.value(0).toInt();
}

bool HistoryDatabase::migrate()
{
    bool ok = false;
    const int version = schemaVersion(&ok);
    if (!ok)
        return false;
    // A newer schema is left untouched instead of being changed by steps meant for older ones.
    if (version > HistorySchema::LatestVersion)
        return fail(QStringLiteral("be used"),
                    QStringLiteral("it was written by a later version of Kestrelo Net (tables of version %1; this program knows up to %2). "
                                   "It was left as it is.")
                        .arg(version)
                        .arg(HistorySchema::LatestVersion));
    if (version == HistorySchema::LatestVersion)
        return true;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const auto dialect = location_.engine == HistoryLocation::Engine::SQLite ? HistorySchema::Dialect::SQLite
                                                                             : HistorySchema::Dialect::PostgreSQL;
    const QString what = QStringLiteral("be prepared");
    // Every step and the version mark commit together. From version 2 with a latest of 4, steps 3
    // and 4 run and then the row 4 is added; if any step fails, the schema stays at 2.
    if (!db.transaction())
        return fail(what, db.lastError().text());
    // Only a database that has never been prepared needs the version table itself.
    if (version == 0 && !exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"), what))
        return rollback();
    for (int step = version + 1; step <= HistorySchema::LatestVersion; ++step) {
        for (const QString &statement : HistorySchema::step(step, dialect)) {
            if (!exec(statement, what))
                return rollback();
        }
    }
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    mark.addBindValue(HistorySchema::LatestVersion);
    if (!run(mark, what))
        return rollback();
    if (!db.commit())
        return fail(what, db.lastError().text()) || rollback();
    return true;
}

std::optional<qint64> HistoryDatabase::findNet(const QString &key, bool *ok)
{
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("SELECT id FROM nets WHERE net_key = ?"));
    query.addBindValue(key);
    *ok = run(query, QStringLiteral("be read"));
    if (*ok && query.next())
        return query.value(0).toLongLong();
    return std::nullopt;
}

namespace {

// The nets row's columns a copy of a net writes, bound in this order.
const QString NetColumns = QStringLiteral("net_date, started_at, ended_at, net_control_call, net_control_name, net_manager_call,"
                                          " log_file, source, counted_in_month, power_e, power_c, last_call_at, frequency_hz, mode");

// The bind order must match NetColumns. net_date is the local day the net began, so a net begun at
// 01:30 UTC at a station seven hours behind UTC falls on the previous day.
void bindNetColumns(QSqlQuery &row, const HistoryNet &net)
{
    row.addBindValue(dayText(net.startedAt.toLocalTime().date()));
    row.addBindValue(moment(net.startedAt));
    row.addBindValue(moment(net.endedAt));
    row.addBindValue(text(net.netControlCall));
    row.addBindValue(text(net.netControlName));
    row.addBindValue(text(net.netManagerCall));
    row.addBindValue(text(net.logFile));
    row.addBindValue(HistoryNet::sourceText(net.source));
    row.addBindValue(net.countedInMonth ? 1 : 0);
    row.addBindValue(net.powerE);
    row.addBindValue(net.powerC);
    row.addBindValue(moment(net.lastCallAt));
    row.addBindValue(net.frequencyHz);
    row.addBindValue(text(net.mode));
}

// Which stored copy a new copy may replace. Several stations may write one net, and a
// late or stale copy must not undo another's: a net once ended stays ended, and once
// counted in the month it keeps that copy (and its end time) for good. Only a counted end
// replaces an ended net that was not counted. Checked by the engine as it changes the
// row, so two writers at once cannot both pass a check made before either wrote.
QString replaceableWhen(const HistoryNet &net)
{
    // A counted, ended copy may replace an open copy or an uncounted ended one. Any other copy may
    // replace only an open copy, so a late copy without an end cannot reopen a finished net.
    if (net.endedAt.isValid() && net.countedInMonth)
        return QStringLiteral("(ended_at IS NULL OR counted_in_month = 0)");
    return QStringLiteral("ended_at IS NULL");
}

} // namespace

std::optional<qint64> HistoryDatabase::writeNet(const HistoryNet &net)
{
    const QString what = QStringLiteral("take the net");
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);

    QSqlQuery insert(db);
    // There are 15 placeholders: the 14 NetColumns and then net_key. Because of ON CONFLICT DO
    // NOTHING, RETURNING gives a row only for a new insert, so an empty result means the key is
    // already stored.
    insert.prepare(QStringLiteral("INSERT INTO nets (%1, net_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                  " ON CONFLICT (net_key) DO NOTHING RETURNING id")
                       .arg(NetColumns));
    bindNetColumns(insert, net);
    insert.addBindValue(net.key);
    if (!run(insert, what))
        return std::nullopt;
    bool replacing = false;
    std::optional<qint64> id;
    if (insert.next()) {
        id = insert.value(0).toLongLong();
    } else {
        QSqlQuery update(db);
        // The WHERE clause adds replaceableWhen's guard, so a row comes back only when the stored
        // copy may be replaced.
        update.prepare(QStringLiteral("UPDATE nets SET (%1) = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                      " WHERE net_key = ? AND %2 RETURNING id")
                           .arg(NetColumns, replaceableWhen(net)));
        bindNetColumns(update, net);
        update.addBindValue(net.key);
        if (!run(update, what))
            return std::nullopt;
        if (!update.next()) {
            // The stored copy stands; this one is taken as written.
            bool ok = false;
            // The refused update returned no id, so the id is looked up separately.
            id = findNet(net.key, &ok);
            if (!ok)
                return std::nullopt;
            if (!id)
                return fail(what, QStringLiteral("the net %1 was neither added nor found").arg(net.key)), std::nullopt;
            return id;
        }
        id = update.value(0).toLongLong();
        replacing = true;
    }
    // replacing is true only when an existing row was overwritten, and false after a fresh insert.
    HistoryNetRows rows(db, *id, net.key);
    if (!rows.write(net, replacing))
        return fail(what, rows.error()), std::nullopt;
    return id;
}

std::optional<qint64> HistoryDatabase::saveNet(const HistoryNet &net, bool lastWrite)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const bool sqlite = location_.engine == HistoryLocation::Engine::SQLite;
    // On SQLite, a net's final write is made fully durable. The setting returns to NORMAL below,
    // whatever the outcome.
    if (lastWrite && sqlite)
        exec(QStringLiteral("PRAGMA synchronous = FULL"), QStringLiteral("take the net"));
    std::optional<qint64> id;
    if (!db.transaction()) {
        fail(QStringLiteral("take the net"), db.lastError().text());
    } else if (id = writeNet(net); !id) {
        rollback();
    } else if (!db.commit()) {
        fail(QStringLiteral("take the net"), db.lastError().text());
        rollback();
        // A commit that failed leaves no id, so the caller and the ready_ reset below both treat
        // the write as lost.
        id.reset();
    }
    if (lastWrite && sqlite)
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // A server that went away leaves the connection looking open: the next write connects anew.
    if (!id)
        ready_ = false;
    return id;
}

HistoryDatabase::ImportResult HistoryDatabase::importNet(const QString &fileName, const QByteArray &sha256, const HistoryNet &net)
{
    error_.clear();
    if (!ready())
        return ImportResult::Failed;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QString what = QStringLiteral("take the imported log");
    if (!db.transaction())
        return fail(what, db.lastError().text()), ImportResult::Failed;
    QSqlQuery seen(db);
    // A log counts as already imported only when both its name and its content hash match, so a
    // changed file under the same name is not skipped here.
    seen.prepare(QStringLiteral("SELECT 1 FROM imported_logs WHERE file_name = ? AND sha256 = ?"));
    seen.addBindValue(fileName);
    seen.addBindValue(QString::fromLatin1(sha256.toHex()));
    if (!run(seen, what))
        return rollback(), ImportResult::Failed;
    if (seen.next()) {
        rollback();
        return ImportResult::Skipped;
    }
    // The log of a net this program kept live is that net, already in the history; unless
    // the live copy never got its end (the program ended without the history), when the
    // log saved at the end is the better copy and takes its place. A net that may still be
    // running is left alone: this station's, and any begun within the last day (a shared
    // net's, at another station).
    QSqlQuery live(db);
    // The second column is 1 only for a copy that never ended, is not the running net, and began
    // over a day ago. Any row with 0 stops the import as skipped; each row with 1 is deleted below
    // so the log can take its place.
    live.prepare(QStringLiteral("SELECT id, ended_at IS NULL AND net_key <> ? AND started_at < ? FROM nets"
                                " WHERE log_file = ? AND source <> 'imported'"));
    live.addBindValue(text(runningNetKey_));
    live.addBindValue(moment(QDateTime::currentDateTimeUtc().addDays(-1)));
    live.addBindValue(fileName);
    if (!run(live, what))
        return rollback(), ImportResult::Failed;
    QList<qint64> stale;
    while (live.next()) {
        if (live.value(1).toInt() == 0) {
            rollback();
            return ImportResult::Skipped;
        }
        stale.append(live.value(0).toLongLong());
    }
    // The deletes run in the same transaction as the write below, so a failed import also restores
    // the stale copies.
    for (const qint64 id : std::as_const(stale)) {
        QSqlQuery drop(db);
        drop.prepare(QStringLiteral("DELETE FROM nets WHERE id = ?"));
        drop.addBindValue(id);
        if (!run(drop, what))
            return rollback(), ImportResult::Failed;
    }
    // The imported copy still passes writeNet's guard, so it can be refused in favour of a stored
    // copy that must stand.
    const std::optional<qint64> id = writeNet(net);
    if (!id)
        return rollback(), ImportResult::Failed;
    QSqlQuery mark(db);
    // The mark ties the file name and hash to the net's id, so the same file is skipped the next
    // time.
    mark.prepare(QStringLiteral("INSERT INTO imported_logs (file_name, sha256, net_id) VALUES (?, ?, ?)"));
    mark.addBindValue(fileName);
    mark.addBindValue(QString::fromLatin1(sha256.toHex()));
    mark.addBindValue(*id);
    if (!run(mark, what))
        return rollback(), ImportResult::Failed;
    if (!db.commit()) {
        fail(what, db.lastError().text());
        rollback();
        return ImportResult::Failed;
    }
    return ImportResult::Imported;
}

std::optional<qint64> HistoryDatabase::netCount()
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // A missing row counts as a failure, like a failed query.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM nets")) || !query.next())
        return fail(QStringLiteral("be read"), query.lastError().text()), std::nullopt;
    return query.value(0).toLongLong();
}

std::optional<QHash<QString, QDate>> HistoryDatabase::lastHeard(const QString &exceptNetKey)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    // This is the latest net day per call across every net except the one named by exceptNetKey.
    // Calls are grouped as stored.
    query.prepare(QStringLiteral("SELECT c.call, MAX(n.net_date) FROM checkins c JOIN nets n ON n.id = c.net_id"
                                 " WHERE n.net_key <> ? GROUP BY c.call"));
    query.addBindValue(text(exceptNetKey));
    if (!run(query, QStringLiteral("be read")))
        return std::nullopt;
    QHash<QString, QDate> days;
    while (query.next())
        days.insert(query.value(0).toString(), dayOf(query.value(1)));
    return days;
}

std::optional<ExpectedStations> HistoryDatabase::expectedStations(int atLeast, int ofLast, const QString &exceptNetKey)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QString what = QStringLiteral("be read");
    QSqlQuery nets(db);
    // This counts the nets the window really holds: with ofLast 10 but only 6 nets on record, each
    // station's ofNets is 6.
    nets.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM nets WHERE net_key <> ?"
                                " ORDER BY net_date DESC, started_at DESC LIMIT ?) recent"));
    nets.addBindValue(text(exceptNetKey));
    nets.addBindValue(ofLast);
    if (!run(nets, what) || !nets.next())
        return std::nullopt;
    const int netsCounted = nets.value(0).toInt();

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.call, MAX(c.name), COUNT(DISTINCT c.net_id) FROM checkins c"
                                 " WHERE c.net_id IN (SELECT id FROM nets WHERE net_key <> ?"
                                 " ORDER BY net_date DESC, started_at DESC LIMIT ?)"
                                 " GROUP BY c.call HAVING COUNT(DISTINCT c.net_id) >= ?"));
    query.addBindValue(text(exceptNetKey));
    query.addBindValue(ofLast);
    // A threshold below 1 is treated as 1.
    query.addBindValue(std::max(atLeast, 1));
    if (!run(query, what))
        return std::nullopt;
    ExpectedStations stations;
    while (query.next())
        stations.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(), netsCounted});
    std::sort(stations.begin(), stations.end(), [](const ExpectedStation &a, const ExpectedStation &b) {
        // Stations heard most often come first, so heard-in 5 precedes heard-in 3; ties are
        // ordered by call.
        return a.heardIn != b.heardIn ? a.heardIn > b.heardIn : a.call < b.call;
    });
    return stations;
}

std::optional<AttendanceReport> HistoryDatabase::attendance(AttendancePeriod period, const QDate &today, int lapsedWeeks,
                                                            const QList<KnownMember> &members)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QString what = QStringLiteral("be read");
    AttendanceReport report;
    report.period = period;
    report.days = AttendanceDays::of(period, today);
    report.lapsedWeeks = lapsedWeeks;
    // An open-ended period starts at a day earlier than any stored one. ISO day text compares in
    // date order.
    const QString from = report.days.first.isValid() ? dayText(report.days.first) : QStringLiteral("0000-01-01");
    const QString to = dayText(report.days.last);

    QSqlQuery nets(db);
    nets.setForwardOnly(true);
    // Counted net by net, so the nets come in the date index's order with nothing to sort.
    nets.prepare(QStringLiteral("SELECT n.started_at, (SELECT COUNT(*) FROM checkins c WHERE c.net_id = n.id) FROM nets n"
                                " WHERE n.net_date >= ? AND n.net_date <= ? ORDER BY n.net_date, n.started_at"));
    nets.addBindValue(from);
    nets.addBindValue(to);
    if (!run(nets, what))
        return std::nullopt;
    while (nets.next())
        report.nets.append({momentOf(nets.value(0)), nets.value(1).toInt()});
    // An open-ended period takes the earliest net's day as its first day, so the window can show a
    // range.
    if (!report.days.first.isValid() && !report.nets.isEmpty())
        report.days.first = report.nets.first().startedAt.date();

    // One pass over every check-in on record, since a second would double the read of a long
    // history: each station's first and last day, and its nets and name within the period
    // (a station not heard in it counts none).
    QSqlQuery stations(db);
    stations.setForwardOnly(true);
    stations.prepare(QStringLiteral("SELECT c.call, MIN(n.net_date), MAX(n.net_date),"
                                    " COUNT(DISTINCT c.net_id) FILTER (WHERE n.net_date >= ? AND n.net_date <= ?),"
                                    " MAX(c.name) FILTER (WHERE n.net_date >= ? AND n.net_date <= ?)"
                                    " FROM checkins c JOIN nets n ON n.id = c.net_id GROUP BY c.call"));
    // from and to are bound twice, in order, for the two FILTER clauses.
    for (int bound = 0; bound < 2; ++bound) {
        stations.addBindValue(from);
        stations.addBindValue(to);
    }
    if (!run(stations, what))
        return std::nullopt;
    QHash<QString, QDate> lastHeard;
    const QDate firstDay = QDate::fromString(from, Qt::ISODate);
    while (stations.next()) {
        const QString call = stations.value(0).toString();
        const QDate first = dayOf(stations.value(1));
        const QDate last = dayOf(stations.value(2));
        // The last day is kept for every call, even those silent in the period, so the lapsed
        // check below sees the whole record.
        lastHeard.insert(call, last);
        const int checkins = stations.value(3).toInt();
        // A station with no check-ins in the period is neither a regular nor a first-timer.
        if (checkins == 0)
            continue;
        const QString name = stations.value(4).toString();
        report.regulars.append({call, name, checkins, last});
        // A first-timer's first check-in on record falls inside the period; a call first heard
        // earlier appears only among the regulars.
        if (first >= firstDay && first <= report.days.last)
            report.firstTimers.append({call, name, first});
    }
    // Most check-ins come first, with ties ordered by call.
    std::sort(report.regulars.begin(), report.regulars.end(), [](const StationAttendance &a, const StationAttendance &b) {
        return a.checkins != b.checkins ? a.checkins > b.checkins : a.call < b.call;
    });
    std::sort(report.firstTimers.begin(), report.firstTimers.end(), [](const FirstTimer &a, const FirstTimer &b) {
        return a.firstHeard != b.firstHeard ? a.firstHeard < b.firstHeard : a.call < b.call;
    });

    // lapsedWeeks 8 puts the cutoff 56 days before today. A member last heard 57 days ago is
    // lapsed; one heard exactly 56 days ago is not.
    const QDate silentSince = today.addDays(-7 * qint64(lapsedWeeks));
    for (const KnownMember &member : members) {
        // The lookup matches calls exactly as stored. A member never heard gets a null date and is
        // always listed as lapsed.
        const QDate last = lastHeard.value(member.call);
        if (!last.isValid() || last < silentSince)
            report.lapsed.append({member.call, member.name, last});
    }
    std::sort(report.lapsed.begin(), report.lapsed.end(), [](const LapsedMember &a, const LapsedMember &b) {
        // Members never heard come first, then the longest silent, then by call.
        if (a.lastHeard.isValid() != b.lastHeard.isValid())
            return !a.lastHeard.isValid();
        return a.lastHeard != b.lastHeard ? a.lastHeard < b.lastHeard : a.call < b.call;
    });
    return report;
}

std::optional<MonthFigures> HistoryDatabase::monthFigures(int year, int month)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    const QString what = QStringLiteral("be read");
    const QDate first(year, month, 1);
    // A month such as 13 makes an invalid date and is refused instead of read.
    if (!first.isValid())
        return fail(what, QStringLiteral("there is no month %1 of %2").arg(month).arg(year)), std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // Net by net through the date index, as the attendance counts; a count out of bounds
    // would make the total a lie, so it refuses the month as it refuses its net.
    query.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(stations), 0), COALESCE(SUM(messages), 0), COALESCE(SUM(bad), 0) FROM ("
                                 " SELECT (SELECT COUNT(*) FROM checkins c WHERE c.net_id = n.id) AS stations,"
                                 " (SELECT SUM(t.count) FROM traffic t WHERE t.net_id = n.id) AS messages,"
                                 " (SELECT COUNT(*) FROM traffic t WHERE t.net_id = n.id AND NOT (t.count BETWEEN 1 AND ?)) AS bad"
                                 " FROM nets n WHERE n.net_date >= ? AND n.net_date <= ? AND n.counted_in_month = 1) reported"));
    // The upper bound for a traffic count; counts outside 1 to this bound are tallied as bad.
    query.addBindValue(TrafficListing::MaxCount);
    query.addBindValue(dayText(first));
    // The last day is the first of the next month less one, so month 2 of a leap year ends on the
    // 29th.
    query.addBindValue(dayText(first.addMonths(1).addDays(-1)));
    if (!run(query, what))
        return std::nullopt;
    if (!query.next())
        return fail(what, query.lastError().text()), std::nullopt;
    if (query.value(3).toLongLong() != 0)
        return fail(what, QStringLiteral("a net of %1 holds a traffic count this program never writes")
                              .arg(QLocale::c().toString(first, QStringLiteral("MMMM yyyy")))),
               std::nullopt;
    MonthFigures figures;
    figures.nets = query.value(0).toInt();
    figures.checkins = query.value(1).toInt();
    figures.traffic = query.value(2).toInt();
    // A month with no nets averages 0 instead of dividing by zero.
    figures.averageCheckins = figures.nets == 0 ? 0.0 : double(figures.checkins) / double(figures.nets);
    return figures;
}

std::optional<HistoryNet> HistoryDatabase::net(const QString &key)
{
    error_.clear();
    if (!ready())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QString what = QStringLiteral("be read");
    QSqlQuery row(db);
    row.prepare(QStringLiteral("SELECT id, started_at, ended_at, net_control_call, net_control_name, net_manager_call,"
                               " log_file, source, counted_in_month, power_e, power_c, last_call_at, frequency_hz, mode"
                               " FROM nets WHERE net_key = ?"));
    row.addBindValue(key);
    if (!run(row, what) || !row.next())
        return std::nullopt;
    HistoryNet net;
    net.key = key;
    const qint64 id = row.value(0).toLongLong();
    net.startedAt = momentOf(row.value(1));
    net.endedAt = momentOf(row.value(2));
    net.netControlCall = row.value(3).toString();
    net.netControlName = row.value(4).toString();
    net.netManagerCall = row.value(5).toString();
    net.logFile = row.value(6).toString();
    // sourceOf reads any unknown text as a live net.
    net.source = sourceOf(row.value(7).toString());
    net.countedInMonth = row.value(8).toInt() != 0;
    net.powerE = row.value(9).toInt();
    net.powerC = row.value(10).toInt();
    net.lastCallAt = momentOf(row.value(11));
    // A frequency that is not a whole number, or is negative, refuses the net with a message
    // instead of returning a wrong value.
    bool tuned = false;
    net.frequencyHz = row.value(12).toLongLong(&tuned);
    if (!tuned || net.frequencyHz < 0) {
        fail(what, HistoryNetRows::refusal(key, QStringLiteral("the frequency \"%1\"").arg(row.value(12).toString())));
        return std::nullopt;
    }
    net.mode = row.value(13).toString();

    // The other rows are read by the id found above and filled into net.
    HistoryNetRows rows(db, id, key);
    if (!rows.read(&net))
        return fail(what, rows.error()), std::nullopt;
    return net;
}
