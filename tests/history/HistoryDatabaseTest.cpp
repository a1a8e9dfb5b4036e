#include "HistoryDatabaseTest.h"

#include "TestHome.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "history/LogFolderImport.h"
#include "sessions/SessionLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

QDateTime at(int year, int month, int day, int hour = 19)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

HistoryCheckin station(const QString &call, const QString &name = {}, bool member = true)
{
    return {call, name.isEmpty() ? QStringLiteral("OP ") + call : name, QStringLiteral("TOWN"), QDateTime(), member};
}

// A live net on `day` with the stations named.
HistoryNet liveNet(const QDateTime &startedAt, const QStringList &calls)
{
    HistoryNet net;
    net.key = HistoryNet::liveKey(startedAt);
    net.startedAt = startedAt;
    net.endedAt = startedAt.addSecs(3600);
    net.netControlCall = QStringLiteral("K5NC");
    net.netControlName = QStringLiteral("NED");
    net.countedInMonth = true;
    for (const QString &call : calls)
        net.checkins.append(station(call));
    return net;
}

QByteArray logBytes(const QDate &day, const QStringList &lines)
{
    SessionLog log;
    log.date = SessionLog::dateText(day);
    for (const QString &line : lines)
        log.stations.append(QLatin1Char(' ') + line);
    return log.toBytes();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void HistoryDatabaseTest::aNetSavedAgainReplacesItsCopy()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    net.unknownCalls = {"W1XYZ"};
    net.endedAt = QDateTime();
    const std::optional<qint64> first = history.saveNet(net);
    QVERIFY2(first, qPrintable(history.errorText()));

    net.checkins.removeFirst();
    net.checkins.append({"N5NEW", "O'BRIEN, PAT", "", at(2026, 12, 10, 20), false});
    net.endedAt = at(2026, 12, 10, 21);
    net.powerE = 3;
    net.source = HistoryNet::Source::Restored;
    QCOMPARE(history.saveNet(net, true), first);
    QCOMPARE(history.netCount(), std::optional<qint64>(1));
    const std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY(stored);
    QCOMPARE(stored->checkins, net.checkins);
    QCOMPARE(stored->unknownCalls, net.unknownCalls);
    QCOMPARE(stored->endedAt, net.endedAt);
    QCOMPARE(stored->source, HistoryNet::Source::Restored);
    QCOMPARE(stored->powerE, 3);
    QVERIFY(stored->countedInMonth);
    QCOMPARE(stored->checkins.last().checkedInAt.offsetFromUtc(), net.checkins.last().checkedInAt.offsetFromUtc());
}

void HistoryDatabaseTest::attendanceOverAPeriod()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    // K5OLD was last heard in 2025; K5NEW's first net is in December.
    QVERIFY(history.saveNet(liveNet(at(2025, 6, 5), {"K5OLD", "K5AAA"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 26), {"K5AAA", "K5BBB"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 12, 3), {"K5AAA", "K5BBB", "K5NEW"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA"})));
    const QList<KnownMember> members = {{"K5AAA", "ANN"}, {"K5OLD", "OLLIE"}, {"K5NEVER", "NORA"}, {"K5BBB", "BOB"}};

    const std::optional<AttendanceReport> month =
        history.attendance(AttendancePeriod::ThisMonth, QDate(2026, 12, 13), 8, members);
    QVERIFY2(month, qPrintable(history.errorText()));
    QCOMPARE(month->nets.size(), 2);
    QCOMPARE(month->nets.first().checkins, 3);
    QCOMPARE(month->averageCheckins(), 2.0);
    QCOMPARE(month->regulars.first().call, QStringLiteral("K5AAA"));
    QCOMPARE(month->regulars.first().checkins, 2);
    QCOMPARE(month->regulars.first().lastHeard, QDate(2026, 12, 10));
    QCOMPARE(month->firstTimers.size(), 1);
    QCOMPARE(month->firstTimers.first().call, QStringLiteral("K5NEW"));
    // Never heard comes first, then the longest silent; K5BBB (10 days) is not lapsed.
    QCOMPARE(month->lapsed.size(), 2);
    QCOMPARE(month->lapsed.at(0), (LapsedMember{"K5NEVER", "NORA", QDate()}));
    QCOMPARE(month->lapsed.at(1), (LapsedMember{"K5OLD", "OLLIE", QDate(2025, 6, 5)}));

    const std::optional<AttendanceReport> all = history.attendance(AttendancePeriod::All, QDate(2026, 12, 13), 8, members);
    QVERIFY(all);
    QCOMPARE(all->nets.size(), 4);
    QCOMPARE(all->days.first, QDate(2025, 6, 5));
    QCOMPARE(all->firstTimers.size(), 4);
}

// A station counts once per net however often it is listed, is named as it was within
// the period, and is no regular of a period it was not heard in; a net heard by no one
// still counts.
void HistoryDatabaseTest::attendanceCountsNetsAndNamesWithinThePeriod()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet october = liveNet(at(2026, 10, 1), {});
    october.checkins = {station("K5OLD", "OLD NAME"), station("K5GONE")};
    HistoryNet december = liveNet(at(2026, 12, 3), {"K5AAA", "K5AAA"});
    december.checkins.append(station("K5OLD", "NEW NAME"));
    QVERIFY(history.saveNet(october));
    QVERIFY(history.saveNet(december));
    QVERIFY(history.saveNet(liveNet(at(2026, 12, 10), {})));

    const std::optional<AttendanceReport> month =
        history.attendance(AttendancePeriod::ThisMonth, QDate(2026, 12, 13), 8, {{"K5GONE", "GUS"}});
    QVERIFY2(month, qPrintable(history.errorText()));
    QCOMPARE(month->nets.size(), 2);
    QCOMPARE(month->nets.at(0).checkins, 3);
    QCOMPARE(month->nets.at(1).checkins, 0);
    QCOMPARE(month->regulars,
             (QList<StationAttendance>{{"K5AAA", "OP K5AAA", 1, QDate(2026, 12, 3)}, {"K5OLD", "NEW NAME", 1, QDate(2026, 12, 3)}}));
    QCOMPARE(month->firstTimers, (QList<FirstTimer>{{"K5AAA", "OP K5AAA", QDate(2026, 12, 3)}}));
    QCOMPARE(month->lapsed, (QList<LapsedMember>{{"K5GONE", "GUS", QDate(2026, 10, 1)}}));
}

void HistoryDatabaseTest::expectedStationsAreThoseOftenHeard()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 5), {"K5OLD", "K5AAA"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 12), {"K5AAA", "K5BBB"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 19), {"K5AAA", "K5BBB"})));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 26), {"K5AAA"})));
    const HistoryNet tonight = liveNet(at(2026, 12, 3), {"K5BBB"});
    QVERIFY(history.saveNet(tonight));

    // Of the last three nets before tonight: K5AAA in 3, K5BBB in 2; K5OLD is older.
    const std::optional<ExpectedStations> expected = history.expectedStations(2, 3, tonight.key);
    QVERIFY2(expected, qPrintable(history.errorText()));
    QCOMPARE(expected->size(), 2);
    QCOMPARE(expected->at(0), (ExpectedStation{"K5AAA", "OP K5AAA", 3, 3}));
    QCOMPARE(expected->at(1), (ExpectedStation{"K5BBB", "OP K5BBB", 2, 3}));
}

void HistoryDatabaseTest::lastHeardLeavesOutTheRunningNet()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    QVERIFY(history.saveNet(liveNet(at(2026, 11, 5), {"K5AAA"})));
    const HistoryNet tonight = liveNet(at(2026, 12, 3), {"K5AAA", "K5NEW"});
    QVERIFY(history.saveNet(tonight));
    const std::optional<QHash<QString, QDate>> heard = history.lastHeard(tonight.key);
    QVERIFY(heard);
    QCOMPARE(heard->value("K5AAA"), QDate(2026, 11, 5));
    QVERIFY(!heard->contains("K5NEW"));
}

void HistoryDatabaseTest::importAddsEachLogOnceAndRefusesNonLogs()
{
    QTemporaryDir logs;
    writeFile(logs.filePath("261105.txt"), logBytes(QDate(2026, 11, 5), {"K5AAA ANN TOWN", "W9ZZZ VISITOR FROM AFAR"}));
    writeFile(logs.filePath("261112.txt"), logBytes(QDate(2026, 11, 12), {"K5AAA ANN TOWN"}));
    writeFile(logs.filePath("notes.txt"), "not a log at all\r\n");
    writeFile(logs.filePath("empty.txt"), "");
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    // The log a live net saved is that net: it is not added again.
    HistoryNet live = liveNet(at(2026, 11, 12), {"K5AAA"});
    live.logFile = "261112.txt";
    QVERIFY(history.saveNet(live));

    const MemberDirectory members = {{"K5AAA", {"K5AAA", "ANNE MARIE", "BIG TOWN", QDateTime(), true}}};
    std::atomic<bool> cancel = false;
    QList<int> progress;
    const LogImportSummary first =
        LogFolderImport::run(history, logs.path(), members, cancel, [&](int done, int) { progress.append(done); });
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    QCOMPARE(first.imported, 1);
    QCOMPARE(first.skipped, 1);
    QCOMPARE(first.refused.size(), 2);
    QCOMPARE(first.refused.at(0).fileName, QStringLiteral("empty.txt"));
    QCOMPARE(first.refused.at(1).fileName, QStringLiteral("notes.txt"));
    QVERIFY(!first.refused.at(1).reason.isEmpty());
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));

    const LogImportSummary second = LogFolderImport::run(history, logs.path(), members, cancel, {});
    QCOMPARE(second.imported, 0);
    QCOMPARE(second.skipped, 2);
    QCOMPARE(history.netCount(), std::optional<qint64>(2));

    const QByteArray bytes = logBytes(QDate(2026, 11, 5), {"K5AAA ANN TOWN", "W9ZZZ VISITOR FROM AFAR"});
    const QString key = QStringLiteral("log:261105.txt:%1")
                            .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    const std::optional<HistoryNet> imported = history.net(key);
    QVERIFY(imported);
    QCOMPARE(imported->source, HistoryNet::Source::Imported);
    QCOMPARE(imported->startedAt.date(), QDate(2026, 11, 5));
    QCOMPARE(imported->checkins.at(0), (HistoryCheckin{"K5AAA", "ANNE MARIE", "BIG TOWN", QDateTime(), true}));
    QCOMPARE(imported->checkins.at(1), (HistoryCheckin{"W9ZZZ", "VISITOR FROM AFAR", "", QDateTime(), false}));
}

void HistoryDatabaseTest::cancelledImportLeavesWholeNets()
{
    QTemporaryDir logs;
    for (int day = 1; day <= 5; ++day)
        writeFile(logs.filePath(QStringLiteral("2611%1.txt").arg(day, 2, 10, QLatin1Char('0'))),
                  logBytes(QDate(2026, 11, day), {"K5AAA", "K5BBB", "K5CCC"}));
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    std::atomic<bool> cancel = false;
    const LogImportSummary summary = LogFolderImport::run(history, logs.path(), {}, cancel, [&](int done, int) {
        if (done == 2)
            cancel = true;
    });
    QVERIFY(summary.cancelled);
    QCOMPARE(summary.imported, 2);
    QCOMPARE(history.netCount(), std::optional<qint64>(2));
    const std::optional<AttendanceReport> all = history.attendance(AttendancePeriod::All, QDate(2026, 12, 1), 8, {});
    QVERIFY(all);
    for (const NetAttendance &net : all->nets)
        QCOMPARE(net.checkins, 3);
}

void HistoryDatabaseTest::aFailedWriteLeavesTheEarlierCopy()
{
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    QVERIFY(history.saveNet(net));
    // Another program makes the server refuse unknown calls, which are written after the
    // net's row and its check-ins: the net's new copy must fail as a whole.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(
            location.engine == HistoryLocation::Engine::SQLite ? "QSQLITE" : "QPSQL", "saboteur");
        if (location.engine == HistoryLocation::Engine::SQLite) {
            other.setDatabaseName(location.sqlitePath);
        } else {
            other.setHostName(location.host);
            other.setPort(location.port);
            other.setDatabaseName(location.database);
            other.setUserName(location.user);
        }
        QVERIFY(other.open());
        QSqlQuery query(other);
        if (location.engine == HistoryLocation::Engine::SQLite) {
            QVERIFY(query.exec("CREATE TRIGGER refuse BEFORE INSERT ON unknown_calls"
                               " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
        } else {
            QVERIFY(query.exec("CREATE FUNCTION refuse() RETURNS trigger AS $$"
                               " BEGIN RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"));
            QVERIFY(query.exec("CREATE TRIGGER refuse BEFORE INSERT ON unknown_calls"
                               " FOR EACH ROW EXECUTE FUNCTION refuse()"));
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("saboteur");
    net.checkins.append(station("K5CCC"));
    net.unknownCalls = {"W1XYZ"};
    QVERIFY(!history.saveNet(net));
    QVERIFY(history.errorText().contains(location.displayName()));
    const std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY(stored);
    QCOMPARE(stored->checkins.size(), 2);
}

HistoryLocation SqliteHistoryTest::freshLocation()
{
    HistoryLocation location;
    location.sqlitePath = folder_.filePath(QStringLiteral("history-%1.sqlite").arg(++made_));
    return location;
}

void SqliteHistoryTest::defaultFileIsInTheDataFolder()
{
    TestHome home;
    QCOMPARE(HistoryLocation::defaultFile().sqlitePath, home.path() + "/.local/share/kestrelo-net/history.sqlite");
    HistoryDatabase history(HistoryLocation::defaultFile());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    QVERIFY(QFile::exists(home.path() + "/.local/share/kestrelo-net/history.sqlite"));
    // Reopened, the tables are found, not made again.
    HistoryDatabase again(HistoryLocation::defaultFile());
    QVERIFY2(again.open(), qPrintable(again.errorText()));
    QCOMPARE(again.netCount(), std::optional<qint64>(0));
}

void SqliteHistoryTest::badFilesAreRefusedByName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::newRow("text") << QByteArray("these are the club's notes, not a database\n").repeated(200) << false;
    QTest::newRow("damaged database") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff') << false;
    QTest::newRow("a folder") << QByteArray() << true;
}

void SqliteHistoryTest::badFilesAreRefusedByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    HistoryLocation location = freshLocation();
    if (folder) {
        QVERIFY(QDir().mkpath(location.sqlitePath));
    } else {
        writeFile(location.sqlitePath, bytes);
    }
    HistoryDatabase history(location);
    QVERIFY(!history.open());
    QVERIFY2(history.errorText().contains(location.sqlitePath), qPrintable(history.errorText()));
    QVERIFY(!history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA"})));
    if (!folder) {
        QFile file(location.sqlitePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
}

void SqliteHistoryTest::laterVersionIsRefusedAndLeftAlone()
{
    const HistoryLocation location = freshLocation();
    {
        HistoryDatabase history(location);
        QVERIFY(history.open());
        QVERIFY(history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA"})));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "later");
        db.setDatabaseName(location.sqlitePath);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("UPDATE schema_version SET version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase("later");
    QFile file(location.sqlitePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    HistoryDatabase history(location);
    QVERIFY(!history.open());
    QVERIFY2(history.errorText().contains("later version"), qPrintable(history.errorText()));
    QVERIFY(!history.saveNet(liveNet(at(2026, 12, 17), {"K5BBB"})));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void SqliteHistoryTest::lockedDatabaseIsToldAndWrittenLater()
{
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    QVERIFY(history.open());
    {
        // Another program holds the file's write lock past the history's patience.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locker");
        other.setDatabaseName(location.sqlitePath);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA"});
        QVERIFY(!history.saveNet(net));
        QVERIFY2(history.errorText().contains(location.sqlitePath) && history.errorText().contains("locked"),
                 qPrintable(history.errorText()));
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("locker");
    QVERIFY2(history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA"})), qPrintable(history.errorText()));
    QCOMPARE(history.netCount(), std::optional<qint64>(1));
}

void SqliteHistoryTest::locationsFromTheCommandLine_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sslMode");
    QTest::newRow("sqlite") << "sqlite:/tmp/club.sqlite" << true << "/tmp/club.sqlite" << "";
    QTest::newRow("server") << "postgresql://ned@db.club.example:5433/club" << true << "ned@db.club.example:5433/club"
                            << "require";
    QTest::newRow("loopback") << "postgres://ned@localhost/club" << true << "ned@localhost:5432/club" << "prefer";
    QTest::newRow("sslmode") << "postgresql://ned@db.club.example/club?sslmode=verify-full" << true
                             << "ned@db.club.example:5432/club" << "verify-full";
    QTest::newRow("password never shown") << "postgresql://ned:secret@db/club" << true << "ned@db:5432/club" << "require";
    QTest::newRow("no database") << "postgresql://ned@db/" << false << "" << "";
    QTest::newRow("bad sslmode") << "postgresql://ned@db/club?sslmode=maybe" << false << "" << "";
    QTest::newRow("unknown option") << "postgresql://ned@db/club?password=x" << false << "" << "";
    QTest::newRow("other scheme") << "mysql://ned@db/club" << false << "" << "";
    QTest::newRow("empty sqlite") << "sqlite:" << false << "" << "";
}

void SqliteHistoryTest::locationsFromTheCommandLine()
{
    QFETCH(QString, uri);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(QString, sslMode);
    QString error;
    const std::optional<HistoryLocation> location = HistoryLocation::fromUri(uri, &error);
    QCOMPARE(location.has_value(), accepted);
    if (!accepted) {
        QVERIFY(!error.isEmpty());
        QVERIFY(!error.contains("secret"));
        return;
    }
    QCOMPARE(location->displayName(), shown);
    if (location->engine == HistoryLocation::Engine::PostgreSQL)
        QCOMPARE(location->effectiveSslMode(), sslMode);
}

HistoryLocation PostgresHistoryTest::freshLocation()
{
    const QString name = QStringLiteral("history_%1").arg(++made_);
    if (!server_.createDatabase(name))
        qWarning("%s", qPrintable(server_.errorString()));
    HistoryLocation location;
    location.engine = HistoryLocation::Engine::PostgreSQL;
    location.host = server_.host();
    location.port = server_.port();
    location.database = name;
    location.user = server_.user();
    return location;
}

void PostgresHistoryTest::initTestCase()
{
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

void PostgresHistoryTest::refusedLoginIsToldWithoutThePassword()
{
    HistoryLocation location = freshLocation();
    location.user = PostgresServer::guardedUser();
    location.password = QStringLiteral("not-the-password");
    HistoryDatabase refused(location);
    QVERIFY(!refused.open());
    QVERIFY2(refused.errorText().contains(location.displayName()), qPrintable(refused.errorText()));
    QVERIFY(!refused.errorText().contains(location.password));

    // The guarded role may not create tables in a database it does not own: with its
    // right password the login passes and the refusal names the tables instead.
    location.password = PostgresServer::guardedPassword();
    HistoryDatabase admitted(location);
    admitted.open();
    QVERIFY(!admitted.errorText().contains(QStringLiteral("password authentication failed")));

    // Nothing listens on a port the server does not use.
    location.port = server_.port() == 1 ? 2 : 1;
    HistoryDatabase unreachable(location);
    QVERIFY(!unreachable.open());
    QVERIFY(unreachable.errorText().contains(QStringLiteral(":%1/").arg(location.port)));
}

void PostgresHistoryTest::netsHeldWhileTheServerIsAwayAreWrittenWhenItIsBack()
{
    const HistoryLocation location = freshLocation();
    HistoryService history(location);
    QSignalSpy failed(&history, &HistoryService::writeFailed);
    const HistoryNet first = liveNet(at(2026, 12, 3), {"K5AAA"});
    history.saveNet(first);
    QVERIFY(history.waitForIdle(20000));
    QCOMPARE(failed.count(), 0);

    QVERIFY2(server_.stop(), qPrintable(server_.errorString()));
    const HistoryNet second = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    history.saveNet(second);
    history.saveNet(second);
    QVERIFY(history.waitForIdle(30000));
    // Told once, naming the database.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().contains(location.displayName()));

    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
    const HistoryNet third = liveNet(at(2026, 12, 17), {"K5CCC"});
    history.saveNet(third);
    QVERIFY(history.waitForIdle(30000));
    QCOMPARE(failed.count(), 1);

    HistoryDatabase reader(location);
    QCOMPARE(reader.netCount(), std::optional<qint64>(3));
    const std::optional<HistoryNet> held = reader.net(second.key);
    QVERIFY(held);
    QCOMPARE(held->checkins.size(), 2);
}
