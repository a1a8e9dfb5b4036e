/*
 * Exercises PostgresServer, a database server the tests start on loopback, through
 * PostgresConnection sessions. The single server_ started in initTestCase serves every test
 * function of the class in turn, so each function picks database names of its own. The checks
 * cover the role a session runs as, independent databases, which logins are accepted, a stop and
 * restart on the same port, and cleanup both by the destructor and after the whole test process is
 * killed. That last check runs startServerAndDie in a child process.
 */
#include "PostgresServerTest.h"

#include "PostgresConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Tells whether anything accepts TCP connections on this loopback port, waiting up to two seconds;
// it is used to see that a stopped or destroyed server no longer holds its port.
bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(2000);
}

} // namespace

int PostgresServerTest::startServerAndDie()
{
    auto *server = new PostgresServer; // never deleted: the process dies with it
    if (!server->start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server->errorString()));
        return 1;
    }
    // These two lines are what diedTestProcessLeavesNothingRunning parses. The flush is needed
    // because SIGKILL ends the process without flushing stdout, and the parent would then read
    // nothing.
    std::printf("folder=%s\nport=%d\n", qPrintable(server->folder()), server->port());
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    // Reached only if the kill did not end the process; a normal exit code lets the parent see
    // that it did not get the crash it expects.
    return 1;
}

void PostgresServerTest::initTestCase()
{
    // Every other test function needs this server running; on failure the server's own error text
    // is shown.
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

// The session must run as the test role, which is no superuser but may create databases and owns
// the database it made. It must also reach the server at the host and port the server reports,
// with UTF8 encoding.
void PostgresServerTest::connectsAsTheTestRoleOnLoopback()
{
    QVERIFY2(server_.createDatabase(QStringLiteral("roles")), qPrintable(server_.errorString()));
    PostgresConnection db(server_, QStringLiteral("roles"));
    QVERIFY2(db.isOpen(), qPrintable(db.error()));

    QCOMPARE(db.value(QStringLiteral("select 1")).toInt(), 1);
    QCOMPARE(db.value(QStringLiteral("select current_user")).toString(), QStringLiteral("kestrelo"));
    QCOMPARE(db.value(QStringLiteral("select rolsuper from pg_roles where rolname = current_user")).toBool(), false);
    QCOMPARE(db.value(QStringLiteral("select rolcreatedb from pg_roles where rolname = current_user")).toBool(), true);
    QCOMPARE(db.value(QStringLiteral("select pg_get_userbyid(datdba) from pg_database where datname = current_database()")).toString(),
             QStringLiteral("kestrelo"));
    QCOMPARE(db.value(QStringLiteral("select host(inet_server_addr())")).toString(), server_.host());
    QCOMPARE(db.value(QStringLiteral("select inet_server_port()")).toInt(), server_.port());
    QCOMPARE(db.value(QStringLiteral("show server_encoding")).toString(), QStringLiteral("UTF8"));
    QVERIFY(db.value(QStringLiteral("show server_version_num")).toInt() >= 150000);
    // Creating a table shows the role can write in its own database.
    QVERIFY2(db.exec(QStringLiteral("create table calls (sign text)")), qPrintable(db.error()));
}

void PostgresServerTest::databasesAreIndependent()
{
    QVERIFY2(server_.createDatabase(QStringLiteral("left")), qPrintable(server_.errorString()));
    QVERIFY2(server_.createDatabase(QStringLiteral("right")), qPrintable(server_.errorString()));
    PostgresConnection left(server_, QStringLiteral("left"));
    PostgresConnection right(server_, QStringLiteral("right"));
    QVERIFY2(left.isOpen(), qPrintable(left.error()));
    QVERIFY2(right.isOpen(), qPrintable(right.error()));

    QVERIFY2(left.exec(QStringLiteral("create table calls (sign text)")), qPrintable(left.error()));
    QVERIFY2(left.exec(QStringLiteral("insert into calls values ('W1AW')")), qPrintable(left.error()));
    // to_regclass yields null when no table of that name is visible, so the table made in "left"
    // is unseen from "right".
    QVERIFY(right.value(QStringLiteral("select to_regclass('calls')")).isNull());
    QVERIFY2(right.exec(QStringLiteral("create table calls (sign text)")), qPrintable(right.error()));
    QCOMPARE(right.value(QStringLiteral("select count(*) from calls")).toInt(), 0);

    // Dropped while a session is open on it; the other database stays.
    QVERIFY2(server_.dropDatabase(QStringLiteral("left")), qPrintable(server_.errorString()));
    // Once "left" is dropped a new session to it cannot open, while the open session on "right"
    // goes on working.
    PostgresConnection gone(server_, QStringLiteral("left"));
    QVERIFY(!gone.isOpen());
    QCOMPARE(right.value(QStringLiteral("select count(*) from calls")).toInt(), 0);
}

void PostgresServerTest::createDatabaseGivesAFreshOne()
{
    // Quoted as it is: capitals, a space and a double quote.
    const QString name = QStringLiteral("Net \"Friday\"");
    QVERIFY2(server_.createDatabase(name), qPrintable(server_.errorString()));
    PostgresConnection first(server_, name);
    QVERIFY2(first.isOpen(), qPrintable(first.error()));
    // Getting back the exact name shows it was quoted, not folded to lower case or split at the
    // space.
    QCOMPARE(first.value(QStringLiteral("select current_database()")).toString(), name);
    QVERIFY2(first.exec(QStringLiteral("create table calls (sign text)")), qPrintable(first.error()));

    // Creating the same name again, while the first session is still open, must give an empty
    // database: the table made through the first session is not there for the second.
    QVERIFY2(server_.createDatabase(name), qPrintable(server_.errorString()));
    PostgresConnection second(server_, name);
    QVERIFY2(second.isOpen(), qPrintable(second.error()));
    QVERIFY(second.value(QStringLiteral("select to_regclass('calls')")).isNull());
}

// Only two rows are accepted: the test role without a password, and the guarded role with its own
// password. The superuser is refused even from loopback, as is a role the server does not know.
void PostgresServerTest::loginNeedsTheRightRoleAndPassword_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("test role, no password") << QStringLiteral("kestrelo") << QString() << true;
    QTest::newRow("guarded, no password") << PostgresServer::guardedUser() << QString() << false;
    QTest::newRow("guarded, wrong password") << PostgresServer::guardedUser() << QStringLiteral("guarded") << false;
    QTest::newRow("guarded, its password") << PostgresServer::guardedUser() << PostgresServer::guardedPassword() << true;
    QTest::newRow("superuser on loopback") << QStringLiteral("postgres") << QString() << false;
    QTest::newRow("unknown role") << QStringLiteral("stranger") << QString() << false;
}

void PostgresServerTest::loginNeedsTheRightRoleAndPassword()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    // Each attempt goes to the "postgres" database, so only the role and password decide the
    // outcome.
    PostgresConnection db(server_, QStringLiteral("postgres"), user, password);
    QCOMPARE(db.isOpen(), accepted);
    if (accepted) {
        QCOMPARE(db.value(QStringLiteral("select current_user")).toString(), user);
    } else {
        // A refused login must surface as a connection error carrying some text.
        QCOMPARE(db.openError().type(), QSqlError::ConnectionError);
        QVERIFY(!db.openError().text().isEmpty());
    }
}

void PostgresServerTest::serverGoesAwayAndComesBack()
{
    QVERIFY2(server_.createDatabase(QStringLiteral("survivor")), qPrintable(server_.errorString()));
    // Kept so the restart can be checked to reuse the same port.
    const int port = server_.port();
    {
        PostgresConnection before(server_, QStringLiteral("survivor"));
        QVERIFY2(before.exec(QStringLiteral("create table calls (sign text)")), qPrintable(before.error()));
        QVERIFY2(before.exec(QStringLiteral("insert into calls values ('W1AW')")), qPrintable(before.error()));

        // The session opened before the stop stays in scope, so its next statement shows that a
        // connection outlived by the server fails.
        QVERIFY2(server_.stop(), qPrintable(server_.errorString()));
        QVERIFY(!server_.isRunning());
        QVERIFY(!before.exec(QStringLiteral("select 1")));
    }
    {
        PostgresConnection during(server_, QStringLiteral("survivor"));
        QVERIFY(!during.isOpen());
        QCOMPARE(during.openError().type(), QSqlError::ConnectionError);
        // While the server is stopped nothing listens on its old port.
        QVERIFY(!listening(port));
    }

    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
    // The same port and the row written before the stop show the data folder survived the stop.
    QCOMPARE(server_.port(), port);
    PostgresConnection after(server_, QStringLiteral("survivor"));
    QVERIFY2(after.isOpen(), qPrintable(after.error()));
    QCOMPARE(after.value(QStringLiteral("select sign from calls")).toString(), QStringLiteral("W1AW"));
}

void PostgresServerTest::destructorStopsTheServerAndRemovesTheFolder()
{
    QString folder;
    int port = 0;
    {
        // A second server beside server_ must get a port of its own; leaving the block runs its
        // destructor.
        PostgresServer other;
        QVERIFY2(other.start(), qPrintable(other.errorString()));
        folder = other.folder();
        port = other.port();
        QVERIFY(port != server_.port());
        QVERIFY(QFileInfo::exists(folder));
        QVERIFY(listening(port));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!listening(port));
}

void PostgresServerTest::diedTestProcessLeavesNothingRunning()
{
    QProcess child;
    // Runs this same test binary with the flag main checks, so the child runs startServerAndDie
    // instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start-postgres-and-die")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // SIGKILL makes the child a crash exit; any other exit means the server failed to start, and
    // its output tells why.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(output + child.readAllStandardError()));

    QString folder;
    int port = 0;
    // mid(7) and mid(5) skip the "folder=" and "port=" prefixes printed by startServerAndDie.
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("folder=")))
            folder = line.mid(7);
        else if (line.startsWith(QStringLiteral("port=")))
            port = line.mid(5).toInt();
    }
    QVERIFY2(!folder.isEmpty() && port > 0, qPrintable(output));
    // The folder may vanish only some time after the child has died, so the check polls for up to
    // ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 10000);
    QVERIFY(!listening(port));
}
