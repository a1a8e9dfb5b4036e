/*
 * Checks for, and makes, the two shared-net tables and their index on a PostgreSQL server through
 * QtSql. create asks exists first and returns at once when both tables are there. Otherwise it
 * takes the lock and runs the three CREATE statements in one transaction, committing on success
 * and rolling back on any failure. Each failure leaves the driver's or server's text in `error`.
 */
#include "SharedNetSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The two-number form of the lock, so that it never meets a net's own (one-number) lock.
const QString schemaLock = QStringLiteral("SELECT pg_advisory_xact_lock(1263424340, 1)");

// IF NOT EXISTS lets a station that waited on the lock find the tables made and change nothing.
// UNIQUE (net_id, event_id) refuses a second row for a resent event, and the index covers a net's
// events in sequence order.
const QStringList tables = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS kestrelo_shared_nets ("
                   " net_id bigserial PRIMARY KEY,"
                   " name text NOT NULL,"
                   " opened_at timestamptz NOT NULL DEFAULT now(),"
                   " opened_by text NOT NULL,"
                   " net_control text NOT NULL,"
                   " closed_at timestamptz)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS kestrelo_shared_events ("
                   " sequence bigserial PRIMARY KEY,"
                   " net_id bigint NOT NULL REFERENCES kestrelo_shared_nets,"
                   " event_id text NOT NULL,"
                   " station text NOT NULL,"
                   " kind text NOT NULL,"
                   " subject text NOT NULL DEFAULT '',"
                   " body bytea NOT NULL,"
                   " received_at timestamptz NOT NULL DEFAULT now(),"
                   " UNIQUE (net_id, event_id))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS kestrelo_shared_events_by_net ON kestrelo_shared_events (net_id, sequence)"),
};

bool exec(const QSqlDatabase &db, const QString &statement, QString *error)
{
    // A failed statement leaves its error text in `error`, which must not be null.
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

} // namespace

bool SharedNetSchema::exists(const QSqlDatabase &db, bool *present, QString *error)
{
    QSqlQuery query(db);
    // to_regclass gives null for a missing table instead of an error, so the query can answer for
    // both tables in one row.
    if (!query.exec(QStringLiteral("SELECT to_regclass('kestrelo_shared_nets') IS NOT NULL"
                                   " AND to_regclass('kestrelo_shared_events') IS NOT NULL"))
        || !query.next()) {
        *error = query.lastError().text();
        return false;
    }
    *present = query.value(0).toBool();
    return true;
}

bool SharedNetSchema::create(QSqlDatabase &db, QString *error)
{
    // A station without the right to make tables can still use tables another made.
    bool present = false;
    if (!exists(db, &present, error))
        return false;
    if (present)
        return true;
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    // The transaction-scoped advisory lock is held until commit or rollback, so a second station's
    // create waits here and then finds the tables.
    bool ok = exec(db, schemaLock, error);
    for (const QString &statement : tables)
        ok = ok && exec(db, statement, error);
    if (ok && db.commit())
        return true;
    // Only a failed commit takes the database's error; a failed statement's error stays. Either
    // way the transaction is rolled back.
    if (ok)
        *error = db.lastError().text();
    db.rollback();
    return false;
}
