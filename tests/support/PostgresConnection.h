#pragma once

#include "PostgresServer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// A connection of a test's own to a database of the test's server, for what no program
// of ours would do there (roles, hostile rows, a lock held); removed again when it goes.
class PostgresConnection
{
public:
    PostgresConnection(const PostgresServer &server, const QString &database)
        : PostgresConnection(server, database, server.user(), QString())
    {
    }
    PostgresConnection(const PostgresServer &server, const QString &database, const QString &user, const QString &password)
        : name_(QStringLiteral("test-connection-%1").arg(++count_))
    {
        db_ = server.connect(name_, database, user, password);
    }
    ~PostgresConnection()
    {
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    PostgresConnection(const PostgresConnection &) = delete;
    PostgresConnection &operator=(const PostgresConnection &) = delete;

    bool isOpen() const { return db_.isOpen(); }
    QSqlError openError() const { return db_.lastError(); }
    // What the last statement that failed said (with its start), else why the connection did not open.
    QString error() const { return error_.isEmpty() ? db_.lastError().text() : error_; }

    bool exec(const QString &sql)
    {
        QSqlQuery query(db_);
        if (query.exec(sql))
            return true;
        error_ = sql.left(200) + QStringLiteral(": ") + query.lastError().text();
        return false;
    }
    // The first column of the first row; invalid when the query failed.
    QVariant value(const QString &sql)
    {
        QSqlQuery query(db_);
        if (query.exec(sql) && query.next())
            return query.value(0);
        error_ = query.lastError().text();
        return {};
    }

private:
    static inline int count_ = 0;
    QString name_;
    QSqlDatabase db_;
    QString error_;
};
