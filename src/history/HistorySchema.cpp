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

QString inDialect(QString statement, Dialect dialect)
{
    const bool sqlite = dialect == Dialect::SQLite;
    statement.replace(QLatin1String("%ID%"), sqlite ? QLatin1String("INTEGER PRIMARY KEY") : QLatin1String("BIGSERIAL PRIMARY KEY"));
    statement.replace(QLatin1String("%REF%"), sqlite ? QLatin1String("INTEGER") : QLatin1String("BIGINT"));
    return statement;
}

} // namespace

QStringList step(int version, Dialect dialect)
{
    QStringList statements;
    if (version == 1) {
        for (const QString &statement : Version1)
            statements << inDialect(statement, dialect);
    }
    return statements;
}

} // namespace HistorySchema
