/*
 * Holds each schema step as a list of SQL statements written once, with %ID%, %REF% and %BIG%
 * standing where SQLite and PostgreSQL want different column kinds. step(N) picks the Nth list
 * from Steps and runs every statement through inDialect, keeping their order, so tables are
 * created before the indexes and foreign keys that name them. Version 2 only adds columns and
 * tables, with defaults on its added columns, so a database at version 1 gains them without
 * touching its rows. Steps holds two lists, matching LatestVersion in the header, and a new
 * version needs both to grow together.
 */
#include "HistorySchema.h"

namespace HistorySchema {

namespace {

// Version 1: nets, their check-ins and unknown calls, and the logs already imported.
const QStringList Version1 = {
    QStringLiteral("CREATE TABLE nets ("
                   " id %ID%,"
                   " net_key TEXT NOT NULL UNIQUE,"
                   " net_date TEXT NOT NULL,"
                   " started_at TEXT NOT NULL,"
                   " ended_at TEXT,"
                   " net_control_call TEXT NOT NULL DEFAULT '',"
                   " net_control_name TEXT NOT NULL DEFAULT '',"
                   " net_manager_call TEXT NOT NULL DEFAULT '',"
                   " log_file TEXT NOT NULL DEFAULT '',"
                   " source TEXT NOT NULL CHECK (source IN ('live', 'imported', 'restored')),"
                   " counted_in_month INTEGER NOT NULL DEFAULT 0 CHECK (counted_in_month IN (0, 1)),"
                   " power_e INTEGER NOT NULL DEFAULT 0,"
                   " power_c INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE INDEX nets_by_date ON nets (net_date, started_at)"),
    QStringLiteral("CREATE TABLE checkins ("
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " position INTEGER NOT NULL,"
                   " call TEXT NOT NULL,"
                   " name TEXT NOT NULL DEFAULT '',"
                   " qth TEXT NOT NULL DEFAULT '',"
                   " checked_in_at TEXT,"
                   " member INTEGER NOT NULL DEFAULT 0 CHECK (member IN (0, 1)),"
                   " PRIMARY KEY (net_id, position))"),
    QStringLiteral("CREATE INDEX checkins_by_call ON checkins (call)"),
    QStringLiteral("CREATE TABLE unknown_calls ("
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " position INTEGER NOT NULL,"
                   " call TEXT NOT NULL,"
                   " PRIMARY KEY (net_id, position))"),
    QStringLiteral("CREATE TABLE imported_logs ("
                   " file_name TEXT NOT NULL,"
                   " sha256 TEXT NOT NULL,"
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " PRIMARY KEY (file_name, sha256))"),
};

// Version 2: what a net keeps beyond its stations. Each station's flags one row per set
// letter, since clubs add letters of their own; the letters' meanings as the net knew them;
// stations listed again; the traffic list. Every new column has a default, so the nets of
// version 1 read back with nothing in them.
const QStringList Version2 = {
    QStringLiteral("ALTER TABLE nets ADD COLUMN last_call_at TEXT"),
    QStringLiteral("ALTER TABLE nets ADD COLUMN frequency_hz %BIG% NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE nets ADD COLUMN mode TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE checkins ADD COLUMN late INTEGER NOT NULL DEFAULT 0 CHECK (late IN (0, 1))"),
    // Tied to the station's row, so no flag outlives its station.
    QStringLiteral("CREATE TABLE checkin_flags ("
                   " net_id %REF% NOT NULL,"
                   " position INTEGER NOT NULL,"
                   " code TEXT NOT NULL,"
                   " relay_call TEXT NOT NULL DEFAULT '',"
                   " PRIMARY KEY (net_id, position, code),"
                   " FOREIGN KEY (net_id, position) REFERENCES checkins (net_id, position) ON DELETE CASCADE)"),
    QStringLiteral("CREATE TABLE net_flag_meanings ("
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " code TEXT NOT NULL,"
                   " position INTEGER NOT NULL,"
                   " meaning TEXT NOT NULL DEFAULT '',"
                   " PRIMARY KEY (net_id, code))"),
    QStringLiteral("CREATE TABLE rechecks ("
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " position INTEGER NOT NULL,"
                   " call TEXT NOT NULL,"
                   " rechecked_at TEXT,"
                   " PRIMARY KEY (net_id, position))"),
    QStringLiteral("CREATE TABLE traffic ("
                   " net_id %REF% NOT NULL REFERENCES nets (id) ON DELETE CASCADE,"
                   " number INTEGER NOT NULL,"
                   " station TEXT NOT NULL,"
                   " precedence TEXT NOT NULL CHECK (precedence IN ('ROUTINE', 'WELFARE', 'PRIORITY', 'EMERGENCY')),"
                   " destination TEXT NOT NULL DEFAULT '',"
                   " count INTEGER NOT NULL CHECK (count BETWEEN 1 AND 999),"
                   " message_numbers TEXT NOT NULL DEFAULT '',"
                   " listed_at TEXT,"
                   " passed_at TEXT,"
                   " PRIMARY KEY (net_id, number))"),
};

// Entry i holds the statements of version i+1, so step(2) returns Version2.
const QList<QStringList> Steps = {Version1, Version2};

// Replaces every placeholder by plain text: "net_id %REF% NOT NULL" becomes "net_id INTEGER NOT
// NULL" for SQLite and "net_id BIGINT NOT NULL" for PostgreSQL.
QString inDialect(QString statement, Dialect dialect)
{
    const bool sqlite = dialect == Dialect::SQLite;
    // INTEGER PRIMARY KEY makes the id SQLite's rowid, and BIGSERIAL gives PostgreSQL a 64-bit id
    // with its own sequence; either way the database numbers new nets itself.
    statement.replace(QLatin1String("%ID%"), sqlite ? QLatin1String("INTEGER PRIMARY KEY") : QLatin1String("BIGSERIAL PRIMARY KEY"));
    statement.replace(QLatin1String("%REF%"), sqlite ? QLatin1String("INTEGER") : QLatin1String("BIGINT"));
    // %BIG% gets the same types as %REF%, here for frequency_hz, whose values need 64 bits.
    statement.replace(QLatin1String("%BIG%"), sqlite ? QLatin1String("INTEGER") : QLatin1String("BIGINT"));
    return statement;
}

} // namespace

// The version is 1-based and checked against Steps, not against LatestVersion.
QStringList step(int version, Dialect dialect)
{
    QStringList statements;
    // A version of 0, a negative one or one past Steps' size gives an empty list, leaving the
    // caller nothing to run.
    if (version >= 1 && version <= Steps.size()) {
        for (const QString &statement : Steps.at(version - 1))
            statements << inDialect(statement, dialect);
    }
    return statements;
}

} // namespace HistorySchema
