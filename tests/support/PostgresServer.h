#pragma once

#include "history/HistoryLocation.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real PostgreSQL server of the test's own on 127.0.0.1 and a free port, its data in a
// temporary folder: role kestrelo (no superuser, may create databases) is trusted there,
// role guarded must give its password. stop() and start() again keep the data and the port;
// nothing of it outlives the object, nor the test process if that dies before.
class PostgresServer
{
public:
    PostgresServer() = default;
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // The first start makes the cluster and the roles; false with errorString() saying what failed.
    bool start();
    bool stop();
    bool isRunning() const { return running_; }
    QString errorString() const { return error_; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return port_; }
    QString user() const { return QStringLiteral("kestrelo"); }
    static QString guardedUser() { return QStringLiteral("guarded"); }
    static QString guardedPassword() { return QStringLiteral("guarded-secret"); }
    // Holds the data directory, the log and the unix socket; gone once the object is.
    QString folder() const;

    // Where a history or a shared net on `database` is, for role kestrelo.
    HistoryLocation location(const QString &database) const;

    // A fresh empty database owned by kestrelo; one of the same name is dropped first.
    bool createDatabase(const QString &name);
    bool dropDatabase(const QString &name);

    // A QPSQL connection opened to `database` (check isOpen() and lastError()); the
    // caller removes it with QSqlDatabase::removeDatabase(connectionName).
    QSqlDatabase connect(const QString &connectionName, const QString &database) const;
    QSqlDatabase connect(const QString &connectionName, const QString &database, const QString &user,
                         const QString &password) const;

private:
    bool prepare();
    bool makeFolder();
    bool makeCluster();
    bool launch();
    bool runPgCtl(const QStringList &arguments, QString *output) const;
    bool run(const QString &program, const QStringList &arguments, QString *output) const;
    bool asSuperuser(const QStringList &statements);
    void startWatchdog();
    void stopWatchdog();
    QString dataDirectory() const;
    QString logPath() const;
    QString logSince(qint64 offset) const;
    bool fail(const QString &reason);

    std::unique_ptr<QTemporaryDir> dir_;
    QString binDir_;
    QStringList runAs_; // drops root for the postgres user; empty when not root
    int port_ = 0;
    bool prepared_ = false;
    bool startedOnce_ = false;
    bool running_ = false;
    qint64 watchdogPid_ = 0;
    QString error_;
};
