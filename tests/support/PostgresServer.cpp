/*
 * Runs a throw-away PostgreSQL server for tests. On the first start(), prepare() checks for Qt's
 * driver and the server programs, makes a temporary folder and watchdog, and builds a cluster.
 * launch() then starts the server with pg_ctl, and the first start also creates the two test
 * roles. Every external program goes through run(), which puts runAs_ in front, so under root it
 * runs as the postgres user with a bare environment. The superuser only ever comes in over the
 * unix socket in the folder; tests use loopback TCP on port_, which stays fixed after the first
 * start, so stop() and start() can be repeated. A detached shell cleans up if the test process
 * dies without its destructors.
 */
#include "PostgresServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QVersionNumber>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

// Appended to every failure that a missing package can explain.
const QString installHint = QStringLiteral("run scripts/install-deps test");
const QString superuser = QStringLiteral("postgres");
// Used by run() for each external program; its message says "within a minute", which matches this
// value.
constexpr int commandTimeoutMs = 60000;

bool hasServerPrograms(const QString &binDir)
{
    // All three programs must be executable in the same folder for it to be used.
    for (const char *program : {"initdb", "pg_ctl", "postgres"}) {
        if (!QFileInfo(binDir + QLatin1Char('/') + QLatin1String(program)).isExecutable())
            return false;
    }
    return true;
}

// The newest of Debian's side-by-side versions, else wherever pg_config says.
QString findServerPrograms()
{
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorts the folder names as version numbers, newest first: "16" comes before "9.6", whereas a
    // string sort would put "9.6" first.
    std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    for (const QString &version : versions) {
        const QString binDir = lib.filePath(version + QStringLiteral("/bin"));
        if (hasServerPrograms(binDir))
            return binDir;
    }
    // Used only when no versioned folder qualifies. If pg_config is missing, fails, or takes more
    // than 10 s, the result is empty, and prepare() reports that.
    QProcess pgConfig;
    pgConfig.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (pgConfig.waitForFinished(10000) && pgConfig.exitCode() == 0) {
        const QString binDir = QString::fromLocal8Bit(pgConfig.readAllStandardOutput()).trimmed();
        if (hasServerPrograms(binDir))
            return binDir;
    }
    return {};
}

// Port 0 asks the system for any free loopback port; the probe closes when it goes out of scope,
// freeing the port for the server; 0 means none was found.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString quoted(const QString &identifier)
{
    // Doubles inner double quotes so any name is a single identifier: a"b becomes "a""b".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A single-quoted literal, for the settings file and SQL alike.
QString literal(const QString &value)
{
    // Doubles inner single quotes: O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The server's programs see neither the test's HOME and XDG folders nor any PG* settings.
QProcessEnvironment serverEnvironment(const QString &home)
{
    // Starts empty rather than from the system environment, so only these three variables reach
    // the programs.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

bool writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    // Open in place, not replaced, so the files keep the postgres user as owner.
    return file.open(QIODevice::WriteOnly | mode) && file.write(bytes) == bytes.size();
}

} // namespace

PostgresServer::~PostgresServer()
{
    // The server is stopped before the watchdog is told to end, and dir_'s QTemporaryDir removes
    // the folder after this body, when the members are destroyed.
    stop();
    stopWatchdog();
}

QString PostgresServer::folder() const
{
    // Empty until makeFolder() has run, which makes every derived path relative.
    return dir_ ? dir_->path() : QString();
}

QString PostgresServer::dataDirectory() const
{
    return folder() + QStringLiteral("/data");
}

QString PostgresServer::logPath() const
{
    return folder() + QStringLiteral("/server.log");
}

bool PostgresServer::fail(const QString &reason)
{
    error_ = QStringLiteral("PostgreSQL test server: ") + reason;
    return false;
}

bool PostgresServer::start()
{
    // Calling start() while the server runs is a no-op.
    if (running_)
        return true;
    error_.clear();
    // prepared_ is set only on success, so a start that failed while preparing prepares again, in
    // a new folder, next time.
    if (!prepared_ && !prepare())
        return false;
    if (!launch())
        return false;
    // The roles live in the cluster and survive restarts, so they are made on the first start
    // only. The statements are split on ';' and sent one at a time.
    if (!startedOnce_) {
        const QString setup = QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB;CREATE ROLE %2 LOGIN PASSWORD %3")
                                  .arg(quoted(user()), quoted(guardedUser()), literal(guardedPassword()));
        if (!asSuperuser(setup.split(QLatin1Char(';')))) {
            // stop() may overwrite error_ through fail(), so the setup failure's reason is saved
            // and restored.
            const QString reason = error_;
            stop();
            error_ = reason;
            return false;
        }
    }
    startedOnce_ = true;
    return true;
}

bool PostgresServer::prepare()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return fail(QStringLiteral("Qt's PostgreSQL driver (QPSQL) is missing: ") + installHint);
    // An empty result means no folder had all three programs.
    binDir_ = findServerPrograms();
    if (binDir_.isEmpty())
        return fail(QStringLiteral("no PostgreSQL server programs (initdb, pg_ctl, postgres) under "
                                   "/usr/lib/postgresql/*/bin nor from pg_config --bindir: ") + installHint);
    // A later prepare() makes a new folder, so the watchdog of the earlier folder is ended first
    // and only one watchdog is left per server.
    stopWatchdog(); // one from an earlier failed start
    if (!makeFolder())
        return false;
    // The watchdog needs the folder's path, so it starts after makeFolder(); starting it before
    // initdb means a crash during the build is still cleaned up.
    startWatchdog();
    if (!makeCluster())
        return false;
    prepared_ = true;
    return true;
}

// PostgreSQL refuses to run as root, so then its programs run as the postgres user, in a
// folder that user owns.
bool PostgresServer::makeFolder()
{
    // QTemporaryDir replaces XXXXXX with random characters, so each server gets a folder of its
    // own.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestrelo-pg-XXXXXX"));
    if (!dir_->isValid())
        return fail(QStringLiteral("could not make a temporary folder in %1: %2").arg(QDir::tempPath(), dir_->errorString()));
    // The unix socket's path must fit a sockaddr_un, which holds 108 bytes.
    if (QFile::encodeName(folder()).size() + int(sizeof("/.s.PGSQL.65535")) > 107)
        return fail(QStringLiteral("the temporary folder's path %1 is too long for a unix socket; set TMPDIR shorter").arg(folder()));
    // Not running as root: runAs_ stays empty, and programs run as the test's own user.
    if (geteuid() != 0)
        return true;

    const passwd *account = getpwnam("postgres");
    if (!account)
        return fail(QStringLiteral("running as root, the server must run as the postgres user, which does not exist: ") + installHint);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    if (setpriv.isEmpty())
        return fail(QStringLiteral("running as root, setpriv (util-linux) is needed to run the server as the postgres user"));
    if (chown(QFile::encodeName(folder()).constData(), account->pw_uid, account->pw_gid) != 0)
        return fail(QStringLiteral("could not give %1 to the postgres user: %2").arg(folder(), QString::fromLocal8Bit(std::strerror(errno))));
    // setpriv changes to the postgres user's uid and gid and drops the extra groups; "--" ends its
    // options, so the program and arguments follow unchanged.
    runAs_ = {setpriv, QStringLiteral("--reuid=%1").arg(account->pw_uid), QStringLiteral("--regid=%1").arg(account->pw_gid),
              QStringLiteral("--clear-groups"), QStringLiteral("--")};
    QString output;
    // The shell runs as the postgres user with the folder as $0. No output with a failure means
    // the test itself said no; any output means the command could not run at all.
    if (!run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("test -w \"$0\""), folder()}, &output))
        return fail(output.isEmpty() ? QStringLiteral("the postgres user cannot write to %1: a folder above it is closed to "
                                                      "other users; set TMPDIR to a folder it can reach").arg(folder())
                                     : QStringLiteral("could not run a program as the postgres user: ") + output);
    return true;
}

bool PostgresServer::makeCluster()
{
    QString output;
    // Makes the cluster with superuser postgres and trust authentication. pg_hba.conf is rewritten
    // below anyway. --no-sync skips flushing to disk.
    if (!run(binDir_ + QStringLiteral("/initdb"),
             {QStringLiteral("--pgdata=") + dataDirectory(), QStringLiteral("--username=") + superuser,
              QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--auth=trust"),
              QStringLiteral("--no-sync")},
             &output))
        return fail(QStringLiteral("initdb failed: ") + output);

    // Fast rather than safe: a crash only loses a test's throw-away data.
    const QString settings = QStringLiteral("\n# Kestrelo Net's tests\n"
                                            "listen_addresses = '127.0.0.1'\n"
                                            "unix_socket_directories = %1\n"
                                            "unix_socket_permissions = 0700\n"
                                            "fsync = off\n"
                                            "synchronous_commit = off\n"
                                            "full_page_writes = off\n"
                                            "shared_buffers = 16MB\n"
                                            "max_connections = 40\n"
                                            "autovacuum = off\n"
                                            "jit = off\n"
                                            "password_encryption = 'scram-sha-256'\n")
                                 .arg(literal(folder()));
    // The superuser only over the socket in the folder; on loopback only the two test roles.
    const QString access = QStringLiteral("local all %1 trust\n"
                                          "host all %2 127.0.0.1/32 trust\n"
                                          "host all %3 127.0.0.1/32 scram-sha-256\n")
                               .arg(superuser, user(), guardedUser());
    // Settings are appended to the file initdb wrote, so they come after its defaults and take
    // effect. pg_hba.conf is truncated, so only the three rules above apply.
    if (!writeFile(dataDirectory() + QStringLiteral("/postgresql.conf"), settings.toUtf8(), QIODevice::Append)
        || !writeFile(dataDirectory() + QStringLiteral("/pg_hba.conf"), access.toUtf8(), QIODevice::Truncate))
        return fail(QStringLiteral("could not write the server's settings in ") + dataDirectory());
    return true;
}

bool PostgresServer::launch()
{
    // A port found free may be taken before the server binds it; the first start may then
    // try another, a later one must keep the port the tests know.
    const int attempts = startedOnce_ ? 1 : 3;
    QString reason;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!startedOnce_)
            port_ = freePort();
        if (port_ == 0)
            return fail(QStringLiteral("no free TCP port on 127.0.0.1"));
        // The log's size before this attempt marks where this attempt's lines begin.
        const qint64 logSize = QFileInfo(logPath()).size();
        QString output;
        if (runPgCtl({QStringLiteral("--log=") + logPath(), QStringLiteral("--options=-p %1").arg(port_), QStringLiteral("start")}, &output)) {
            running_ = true;
            return true;
        }
        const QString log = logSince(logSize);
        reason = QStringLiteral("pg_ctl start on port %1 failed: %2\n%3").arg(port_).arg(output, log);
        QString ignored;
        // A failed start may leave a half-started server, so an immediate stop is tried, and its
        // result is ignored.
        runPgCtl({QStringLiteral("--mode=immediate"), QStringLiteral("stop")}, &ignored);
        // Only a bind failure, meaning the port was taken, is worth another port; any other
        // failure ends the loop at once and is reported.
        if (!log.contains(QStringLiteral("could not bind")))
            break;
    }
    return fail(reason);
}

bool PostgresServer::stop()
{
    if (!running_)
        return true;
    QString output;
    // A failed pg_ctl stop still counts as stopped when postmaster.pid is gone, since that means
    // the server is not running.
    const bool stopped = runPgCtl({QStringLiteral("--mode=fast"), QStringLiteral("stop")}, &output)
                         || !QFileInfo::exists(dataDirectory() + QStringLiteral("/postmaster.pid"));
    if (!stopped) {
        QString ignored;
        runPgCtl({QStringLiteral("--mode=immediate"), QStringLiteral("stop")}, &ignored);
        fail(QStringLiteral("pg_ctl stop failed: ") + output);
    }
    // running_ is cleared even when the stop failed, after the immediate stop has been tried.
    running_ = false;
    return stopped;
}

bool PostgresServer::runPgCtl(const QStringList &arguments, QString *output) const
{
    return run(binDir_ + QStringLiteral("/pg_ctl"),
               QStringList{QStringLiteral("--pgdata=") + dataDirectory(), QStringLiteral("--wait"), QStringLiteral("--timeout=30")} + arguments,
               output);
}

bool PostgresServer::run(const QString &program, const QStringList &arguments, QString *output) const
{
    // runAs_ is empty unless running as root, so command.first() is then the program itself;
    // otherwise it is setpriv.
    const QStringList command = runAs_ + QStringList{program} + arguments;
    QProcess process;
    process.setProcessEnvironment(serverEnvironment(folder()));
    process.setWorkingDirectory(folder());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted()) {
        *output = QStringLiteral("could not run %1: %2").arg(command.first(), process.errorString());
        return false;
    }
    // A program that runs past the timeout is killed and waited for, and the output it produced so
    // far is still collected.
    const bool finished = process.waitForFinished(commandTimeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!finished)
        *output += QStringLiteral(" (%1 did not finish within a minute)").arg(QFileInfo(program).fileName());
    // Success means the program finished in time, exited normally, and returned code 0.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PostgresServer::logSince(qint64 offset) const
{
    QFile log(logPath());
    // An offset at the end, or a missing log, gives an empty string.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return {};
    return QString::fromLocal8Bit(log.readAll()).trimmed();
}

// Over the unix socket in the folder, the one way in for the superuser.
bool PostgresServer::asSuperuser(const QStringList &statements)
{
    // The object's address, in hex, keeps each server's superuser connection name apart in Qt's
    // registry of connections.
    const QString name = QStringLiteral("PostgresServer-superuser-%1").arg(quintptr(this), 0, 16);
    bool ok = true;
    {
        // The scope ends db before removeDatabase, which expects no QSqlDatabase copies of the
        // connection to be alive.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(folder());
        db.setPort(port_);
        db.setUserName(superuser);
        db.setDatabaseName(QStringLiteral("postgres"));
        // Quiet about a database to drop that is not there.
        db.setConnectOptions(QStringLiteral("connect_timeout=10;options='-c client_min_messages=warning'"));
        // When the connection fails, ok is false and the loop breaks at once; otherwise statements
        // run in order and stop at the first failure, which error_ then names.
        if (!db.open())
            ok = fail(QStringLiteral("could not connect as the superuser: ") + db.lastError().text());
        for (const QString &statement : statements) {
            if (!ok)
                break;
            QSqlQuery query(db);
            if (!query.exec(statement))
                ok = fail(QStringLiteral("%1 failed: %2").arg(statement, query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool PostgresServer::createDatabase(const QString &name)
{
    // FORCE ends sessions still open on an older database of the name.
    return asSuperuser({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(name)),
                        QStringLiteral("CREATE DATABASE %1 OWNER %2 STRATEGY FILE_COPY").arg(quoted(name), quoted(user()))});
}

bool PostgresServer::dropDatabase(const QString &name)
{
    // Dropping a database that is not there succeeds quietly, because IF EXISTS and the
    // warning-level message setting silence the notice.
    return asSuperuser({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(name))});
}

QSqlDatabase PostgresServer::connect(const QString &connectionName, const QString &database) const
{
    return connect(connectionName, database, user(), QString());
}

QSqlDatabase PostgresServer::connect(const QString &connectionName, const QString &database, const QString &user,
                                     const QString &password) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    // host() is used here rather than the folder's socket, so tests reach the server through
    // pg_hba's loopback rules as the test roles.
    db.setHostName(host());
    db.setPort(port_);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("connect_timeout=5;sslmode=disable;gssencmode=disable"));
    // The result of open() is not checked here; callers see it through isOpen() and lastError() on
    // the returned handle.
    db.open();
    return db;
}

// Should the test process die without its destructors (a crash, a kill on timeout), a detached
// shell waits for it to end, then stops the server and removes the folder. pg_ctl puts the
// server in a session of its own, so nothing else would stop it.
void PostgresServer::startWatchdog()
{
    // $1 is the test's pid: tail --pid exits when that process ends. A TERM trap ends the watchdog
    // without cleaning up. $2 is the folder, and the remaining arguments are runAs_ followed by
    // pg_ctl. The server is stopped only if postmaster.pid is there, then the folder is removed.
    const QString script = QStringLiteral(
        "trap 'kill $waiter 2>/dev/null; exit 0' TERM\n"
        "tail --pid=\"$1\" -s 0.2 -f /dev/null & waiter=$!\n"
        "wait $waiter\n"
        "folder=$2; shift 2\n"
        "[ -d \"$folder\" ] || exit 0\n"
        "[ -f \"$folder/data/postmaster.pid\" ] && \"$@\" -D \"$folder/data\" -m immediate -w -t 10 stop\n"
        "rm -rf \"$folder\"\n");
    QProcess watchdog;
    watchdog.setProgram(QStringLiteral("/bin/sh"));
    // The arguments become $0 ("watchdog"), $1 (pid), $2 (folder), and then runAs_ and pg_ctl's
    // path, which the script runs as "$@".
    watchdog.setArguments(QStringList{QStringLiteral("-c"), script, QStringLiteral("watchdog"),
                                      QString::number(QCoreApplication::applicationPid()), folder()}
                          + runAs_ + QStringList{binDir_ + QStringLiteral("/pg_ctl")});
    watchdog.setProcessEnvironment(serverEnvironment(QStringLiteral("/")));
    watchdog.setWorkingDirectory(QStringLiteral("/"));
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so it outlives the test process; its pid is kept for stopWatchdog().
    watchdog.startDetached(&watchdogPid_);
}

void PostgresServer::stopWatchdog()
{
    // SIGTERM reaches the script's trap, which ends tail and exits without touching the server or
    // the folder; this is the path taken when the destructors run.
    if (watchdogPid_ > 0)
        ::kill(pid_t(watchdogPid_), SIGTERM);
    watchdogPid_ = 0;
}

// Describes the server for the program under test, as the regular test role over TCP.
HistoryLocation PostgresServer::location(const QString &database) const
{
    HistoryLocation location;
    location.engine = HistoryLocation::Engine::PostgreSQL;
    location.host = host();
    location.port = port();
    location.database = database;
    location.user = user();
    return location;
}
