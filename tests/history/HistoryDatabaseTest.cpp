/*
 * Tests the history store on SQLite and on PostgreSQL. Helpers build nets in memory,
 * HistoryDatabase saves them, and each test reads them back and compares them part by part.
 * SideConnection opens a second connection to the same database to read raw column text, add
 * triggers or write rows the program would not. The HistoryDatabaseTest cases get each database
 * from freshLocation(): the SqliteHistoryTest version names a new file and the PostgresHistoryTest
 * version creates a new database on its server. Later tests cover HistoryService's held-net
 * folder, its background writes, and how it ends when the server refuses, freezes or holds a lock.
 */
#include "HistoryDatabaseTest.h"

#include "EndsInTime.h"
#include "FaultProxy.h"
#include "PostgresConnection.h"
#include "TestHome.h"
#include "history/HeldNets.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "history/HistoryService.h"
#include "history/LogFolderImport.h"
#include "sessions/SessionLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// No zone is given, so the moment is in this machine's local time, on the hour. The default hour
// of 19 is an evening net; tests pass 0 or 23 to sit an hour from a month's edge.
QDateTime at(int year, int month, int day, int hour = 19)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

HistoryCheckin station(const QString &call, const QString &name = {}, bool member = true)
{
    // An empty name becomes "OP " plus the call, so station("K5AAA") is named "OP K5AAA", the name
    // the attendance tests expect back. The check-in has no time, no flags and is not late.
    return {call, name.isEmpty() ? QStringLiteral("OP ") + call : name, QStringLiteral("TOWN"), QDateTime(), member, {}, false};
}

// A live net on `day` with the stations named.
HistoryNet liveNet(const QDateTime &startedAt, const QStringList &calls)
{
    // The net runs one hour with net control K5NC. It is counted in the month, so monthFigures
    // includes it unless a test clears countedInMonth.
    HistoryNet net;
    // The key is derived from the start moment alone, so two nets built with the same start share
    // a key, and saving the second replaces the first.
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
    // These bytes are what LogFolderImport reads, and the import key's SHA-256 is taken over them,
    // so the same day and lines always give the same key.
    SessionLog log;
    log.date = SessionLog::dateText(day);
    for (const QString &line : lines)
        log.stations.append(QLatin1Char(' ') + line);
    return log.toBytes();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY inside a void helper returns only from the helper: on a failed open nothing is
    // written, the failure is recorded, and the calling test still runs its next line.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A net with every part a net can have: flags alone and together (a relay, the club's
// letters), a late station, rechecks, traffic of each precedence listed and passed, the
// radio, and text beyond Latin-1.
HistoryNet everyPartNet(const QDateTime &startedAt)
{
    // Starts from a net with no stations; every part below is filled by hand so that a round trip
    // must carry each of them.
    HistoryNet net = liveNet(startedAt, {});
    HistoryCheckin plain = station("K5AAA", "JOSÉ NÚÑEZ");
    HistoryCheckin mobile = station("K5BBB", "ΑΛΈΞΑΝΔΡΟΣ");
    mobile.qth = "ΘΕΣΣΑΛΟΝΊΚΗ";
    mobile.flags.set(StationFlags::Mobile, true);
    HistoryCheckin everything = station("K5CCC", "王小明");
    // Sets five flag letters on one station, to check that several flags on the same check-in are
    // kept together.
    for (const QChar code : {u'A', u'T', u'E', u'S', u'M'})
        everything.flags.set(code, true);
    // The relay call includes a slash, so a stored relay is more than a bare call.
    everything.flags.setRelay("KH6/W1XYZ");
    HistoryCheckin relayed = station("N5RLY", "ÅSA LÖFGREN", false);
    relayed.flags.setRelay("VE3ABC");
    // Relayed station checked in 300 s (5 minutes) after the start.
    relayed.checkedInAt = startedAt.addSecs(300);
    HistoryCheckin late = station("W9LATE", "ИВАН", false);
    late.late = true;
    late.flags.set(StationFlags::ShortTime, true);
    // 3300 s is 55 minutes, later than lastCallAt at 3000 s (50 minutes), which fits a late
    // station with a short time.
    late.checkedInAt = startedAt.addSecs(3300);
    net.checkins = {plain, mobile, everything, relayed, late};
    net.unknownCalls = {"W1XYZ"};
    net.lastCallAt = startedAt.addSecs(3000);
    // The rechecks are not in check-in order: K5BBB (second station) at +600 s comes before K5AAA
    // (first) at +1200 s, so their own order must be kept.
    net.rechecks = {{"K5BBB", startedAt.addSecs(600)}, {"K5AAA", startedAt.addSecs(1200)}};
    const QDateTime listed = startedAt.addSecs(900);
    // Each listing holds number, station, precedence, place, message count, message numbers,
    // listed time and passed time. Two are passed and two are not; the third uses
    // TrafficListing::MaxCount to test the upper bound of a count.
    net.traffic = {{1, "K5BBB", Precedence::Routine, "AUSTIN", 1, "", listed, {}},
                   {2, "K5CCC", Precedence::Welfare, "MÜNCHEN", 3, "101 102 103", listed, listed.addSecs(120)},
                   {3, "N5RLY", Precedence::Priority, "КИЕВ", TrafficListing::MaxCount, "", listed.addSecs(60), {}},
                   {4, "K5AAA", Precedence::Emergency, "EOC", 1, "7", listed.addSecs(90), listed.addSecs(100)}};
    // The meanings include non-ASCII text, and the codes are single letters, as the flag letters
    // are.
    net.clubFlags = {{u'E', "EOC staff"}, {u'A', "ARES-Mitglied ✓"}};
    // 10,368,100,000 Hz exceeds 4,294,967,296 (2^32), so a 32-bit column or variable would
    // truncate it.
    net.frequencyHz = 10'368'100'000; // the 3 cm band: past 32 bits
    net.mode = "FM";
    return net;
}

// Another program's connection to the test's database, gone with the object.
class SideConnection
{
public:
    // Each object gets a unique connection name, "side-1", "side-2" and so on. Qt replaces a
    // connection when addDatabase reuses a name, so two live side connections must not share one.
    // A failed open is not reported here; callers check isOpen().
    explicit SideConnection(const HistoryLocation &location)
        : name_(QStringLiteral("side-%1").arg(++count_))
    {
        const bool sqlite = location.engine == HistoryLocation::Engine::SQLite;
        db_ = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", name_);
        if (sqlite) {
            db_.setDatabaseName(location.sqlitePath);
        } else {
            db_.setHostName(location.host);
            db_.setPort(location.port);
            db_.setDatabaseName(location.database);
            // No password is set, so this connection depends on the server accepting the user
            // without one.
            db_.setUserName(location.user);
        }
        db_.open();
    }
    ~SideConnection()
    {
        // The handle is closed and released before removeDatabase, because Qt warns, and keeps the
        // connection in use, while any QSqlDatabase still refers to it.
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    bool isOpen() const { return db_.isOpen(); }
    // A failed statement's text, with its SQL, takes precedence over the driver's last error,
    // which covers a failed open. error_ is never cleared, so a later success still reports the
    // earlier failure.
    QString error() const { return error_.isEmpty() ? db_.lastError().text() : error_; }
    bool exec(const QString &sql)
    {
        QSqlQuery query(db_);
        if (query.exec(sql))
            return true;
        // The SQL is kept next to the driver's message so that a failed setup statement is named
        // in the test's output.
        error_ = sql + ": " + query.lastError().text();
        return false;
    }
    // The first column of each row.
    QVariantList column(const QString &sql)
    {
        QSqlQuery query(db_);
        QVariantList values;
        // On failure the error is kept and the loop below reads nothing, so the caller gets an
        // empty list, not a partial one.
        if (!query.exec(sql))
            error_ = sql + ": " + query.lastError().text();
        while (query.next())
            values.append(query.value(0));
        return values;
    }

private:
    // Shared by every instance and only ever increased, so a name is not reused within a run even
    // after its object is destroyed.
    static inline int count_ = 0;
    QString name_;
    QSqlDatabase db_;
    QString error_;
};

// The files of nets held for the history in `folder`, and those set aside.
QStringList heldFiles(const QString &folder, const QString &pattern = QStringLiteral("held-*.json"))
{
    // Returns bare file names, not paths. Passing "damaged-*" lists the files set aside instead of
    // those still waiting.
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// Compares part by part first, so that a difference is named.
void compareNets(const HistoryNet &stored, const HistoryNet &net)
{
    // QCOMPARE inside a helper returns only from the helper, so callers check
    // QTest::currentTestFailed() afterwards before going on.
    QCOMPARE(stored.checkins, net.checkins);
    QCOMPARE(stored.unknownCalls, net.unknownCalls);
    QCOMPARE(stored.rechecks, net.rechecks);
    QCOMPARE(stored.traffic, net.traffic);
    QCOMPARE(stored.clubFlags, net.clubFlags);
    QCOMPARE(stored.lastCallAt, net.lastCallAt);
    QCOMPARE(stored.frequencyHz, net.frequencyHz);
    QCOMPARE(stored.mode, net.mode);
    // The final whole-net comparison catches whatever the part checks above leave out, such as the
    // key, start and end, net control, source and power.
    QVERIFY(stored == net);
}

} // namespace

void HistoryDatabaseTest::aNetSavedAgainReplacesItsCopy()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    net.unknownCalls = {"W1XYZ"};
    // A running net (no end) may be replaced by a later copy; an ended one may not.
    net.endedAt = QDateTime();
    // saveNet gives the net's row id, which the second save must give again.
    const std::optional<qint64> first = history.saveNet(net);
    QVERIFY2(first, qPrintable(history.errorText()));

    net.checkins.removeFirst();
    // The name carries an apostrophe and a comma, which the storage must keep as text.
    net.checkins.append({"N5NEW", "O'BRIEN, PAT", "", at(2026, 12, 10, 20), false, {}, false});
    net.endedAt = at(2026, 12, 10, 21);
    net.powerE = 3;
    net.source = HistoryNet::Source::Restored;
    // The same id and a count of one mean the row was replaced, not added. The true argument is
    // passed as it is for ended nets elsewhere.
    QCOMPARE(history.saveNet(net, true), first);
    QCOMPARE(history.netCount(), std::optional<qint64>(1));
    const std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY(stored);
    QCOMPARE(stored->checkins, net.checkins);
    QCOMPARE(stored->unknownCalls, net.unknownCalls);
    QCOMPARE(stored->endedAt, net.endedAt);
    QCOMPARE(stored->source, HistoryNet::Source::Restored);
    QCOMPARE(stored->powerE, 3);
    // countedInMonth stays as liveNet set it, true.
    QVERIFY(stored->countedInMonth);
    // The new station's local time must come back at the same UTC offset it was given in.
    QCOMPARE(stored->checkins.last().checkedInAt.offsetFromUtc(), net.checkins.last().checkedInAt.offsetFromUtc());
}

namespace {

// Copies of one net as its stations write it: running at a logger whose link froze with
// two stations, running at net control with six, ended without being counted, and
// ended and counted with five (a station checked out).
enum class Copy { RunningTwo, RunningSix, EndedNo, EndedCounted, EndedCountedLater };

HistoryNet copyOf(Copy copy)
{
    // Every copy starts at the same moment, so all five share one key and describe one net.
    const QDateTime start = at(2026, 12, 10);
    const QStringList six = {"K5AAA", "K5BBB", "K5CCC", "K5DDD", "K5EEE", "K5FFF"};
    HistoryNet net = liveNet(start, six);
    net.endedAt = QDateTime();
    // The base copy has six stations, is running and is not counted; each case below changes only
    // what makes it that copy.
    net.countedInMonth = false;
    switch (copy) {
    case Copy::RunningTwo:
        net.checkins = net.checkins.mid(0, 2);
        break;
    case Copy::RunningSix:
        break;
    case Copy::EndedNo:
        // Ended at +4000 s without being counted, with all six stations.
        net.endedAt = start.addSecs(4000);
        break;
    case Copy::EndedCounted:
        // Ended and counted at +3600 s with five stations: the sixth has checked out.
        net.checkins.removeLast();
        net.endedAt = start.addSecs(3600);
        net.countedInMonth = true;
        break;
    case Copy::EndedCountedLater:
        // A second counted end, later (+5000 s) and with only two stations: it must not replace a
        // counted end already stored.
        net.checkins = net.checkins.mid(0, 2);
        net.endedAt = start.addSecs(5000);
        net.countedInMonth = true;
        break;
    }
    return net;
}

} // namespace

// Lets QTest data columns hold Copy and QList<Copy> as variants.
Q_DECLARE_METATYPE(Copy)

// Two stations (two connections) write one net key in turn: whatever comes later, an
// ended net is not made running again, and a counted end keeps its copy and end time.
void HistoryDatabaseTest::twoStationsWritingOneNetUndoNothing_data()
{
    QTest::addColumn<QList<Copy>>("writes");   // net control's station and the logger's, in turn
    // The copy expected to be stored after every write has been made.
    QTest::addColumn<Copy>("stored");
    QTest::newRow("saved after the counted end") << QList<Copy>{Copy::EndedCounted, Copy::RunningTwo} << Copy::EndedCounted;
    // An end without counting does not replace a counted end, even though it ends later (+4000 s
    // against +3600 s).
    QTest::newRow("ended with No after the counted end") << QList<Copy>{Copy::EndedCounted, Copy::EndedNo} << Copy::EndedCounted;
    QTest::newRow("a second counted end") << QList<Copy>{Copy::EndedCounted, Copy::EndedCountedLater} << Copy::EndedCounted;
    // A counted end does replace an uncounted one.
    QTest::newRow("counted after an end with No") << QList<Copy>{Copy::EndedNo, Copy::EndedCounted} << Copy::EndedCounted;
    // An uncounted end is still an end: a later running copy does not make the net run again.
    QTest::newRow("saved after an end with No") << QList<Copy>{Copy::EndedNo, Copy::RunningTwo} << Copy::EndedNo;
    // While neither copy has an end, the last one written wins, even with fewer stations.
    QTest::newRow("running copies follow each other") << QList<Copy>{Copy::RunningSix, Copy::RunningTwo} << Copy::RunningTwo;
    QTest::newRow("the end follows a running copy") << QList<Copy>{Copy::RunningTwo, Copy::EndedCounted} << Copy::EndedCounted;
}

void HistoryDatabaseTest::twoStationsWritingOneNetUndoNothing()
{
    QFETCH(QList<Copy>, writes);
    QFETCH(Copy, stored);
    const HistoryLocation location = freshLocation();
    // Two objects on one location each use their own connection, as two stations sharing a server
    // would.
    HistoryDatabase netControl(location);
    HistoryDatabase logger(location);
    for (int n = 0; n < writes.size(); ++n) {
        // Writes alternate: even positions from net control's object, odd from the logger's.
        HistoryDatabase &station = n % 2 == 0 ? netControl : logger;
        const HistoryNet copy = copyOf(writes.at(n));
        // true is passed exactly when the copy has an end.
        QVERIFY2(station.saveNet(copy, copy.endedAt.isValid()), qPrintable(station.errorText()));
    }
    const HistoryNet expected = copyOf(stored);
    // Read through the logger's object, which made the last write in most rows, so it must see
    // what the other committed.
    const std::optional<HistoryNet> net = logger.net(expected.key);
    QVERIFY2(net, qPrintable(logger.errorText()));
    QCOMPARE(net->endedAt, expected.endedAt);
    QCOMPARE(net->countedInMonth, expected.countedInMonth);
    QCOMPARE(net->checkins.size(), expected.checkins.size());
    // Whatever order the writes came in, there is one row for the key.
    QCOMPARE(netControl.netCount(), std::optional<qint64>(1));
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
    // K5NEVER is a member never heard in any net; K5OLD was heard only in the oldest net.
    const QList<KnownMember> members = {{"K5AAA", "ANN"}, {"K5OLD", "OLLIE"}, {"K5NEVER", "NORA"}, {"K5BBB", "BOB"}};

    const std::optional<AttendanceReport> month =
        history.attendance(AttendancePeriod::ThisMonth, QDate(2026, 12, 13), 8, members);
    QVERIFY2(month, qPrintable(history.errorText()));
    // Two of the four nets fall in that month.
    QCOMPARE(month->nets.size(), 2);
    QCOMPARE(month->nets.first().checkins, 3);
    // (3 + 1) / 2 nets gives 2.0.
    QCOMPARE(month->averageCheckins(), 2.0);
    QCOMPARE(month->regulars.first().call, QStringLiteral("K5AAA"));
    // K5AAA is in both of the month's nets, so it leads the regulars with 2.
    QCOMPARE(month->regulars.first().checkins, 2);
    QCOMPARE(month->regulars.first().lastHeard, QDate(2026, 12, 10));
    // K5BBB is in the month too, but it was first heard in an earlier month, so only K5NEW is a
    // first-timer.
    QCOMPARE(month->firstTimers.size(), 1);
    QCOMPARE(month->firstTimers.first().call, QStringLiteral("K5NEW"));
    // Never heard comes first, then the longest silent; K5BBB (10 days) is not lapsed.
    QCOMPARE(month->lapsed.size(), 2);
    QCOMPARE(month->lapsed.at(0), (LapsedMember{"K5NEVER", "NORA", QDate()}));
    QCOMPARE(month->lapsed.at(1), (LapsedMember{"K5OLD", "OLLIE", QDate(2025, 6, 5)}));

    const std::optional<AttendanceReport> all = history.attendance(AttendancePeriod::All, QDate(2026, 12, 13), 8, members);
    QVERIFY(all);
    // With All, every net is included and the first day is the earliest net's day.
    QCOMPARE(all->nets.size(), 4);
    QCOMPARE(all->days.first, QDate(2025, 6, 5));
    // Over all time, each of K5OLD, K5AAA, K5BBB and K5NEW is first heard within the period,
    // giving 4.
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
    // K5AAA is listed twice in one net, so both the net's figure and the station's count are
    // checked for how a duplicate is treated.
    HistoryNet december = liveNet(at(2026, 12, 3), {"K5AAA", "K5AAA"});
    december.checkins.append(station("K5OLD", "NEW NAME"));
    QVERIFY(history.saveNet(october));
    QVERIFY(history.saveNet(december));
    // A net with no stations, still in the month.
    QVERIFY(history.saveNet(liveNet(at(2026, 12, 10), {})));

    const std::optional<AttendanceReport> month =
        history.attendance(AttendancePeriod::ThisMonth, QDate(2026, 12, 13), 8, {{"K5GONE", "GUS"}});
    QVERIFY2(month, qPrintable(history.errorText()));
    QCOMPARE(month->nets.size(), 2);
    // The net's figure counts its three listings, the duplicate included, while K5AAA's own count
    // below is 1.
    QCOMPARE(month->nets.at(0).checkins, 3);
    // The empty net still appears, with 0.
    QCOMPARE(month->nets.at(1).checkins, 0);
    QCOMPARE(month->regulars,
             (QList<StationAttendance>{{"K5AAA", "OP K5AAA", 1, QDate(2026, 12, 3)}, {"K5OLD", "NEW NAME", 1, QDate(2026, 12, 3)}}));
    // K5OLD is no first-timer because it was heard in the earlier net.
    QCOMPARE(month->firstTimers, (QList<FirstTimer>{{"K5AAA", "OP K5AAA", QDate(2026, 12, 3)}}));
    // A lapsed member carries the day it was last heard, even when that is outside the period.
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
    // ExpectedStation holds call, name, nets heard in and nets looked at: K5AAA is heard in all 3.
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
    // The key given is left out, so K5AAA's last heard is the earlier net, and K5NEW, heard only
    // tonight, has no entry.
    const std::optional<QHash<QString, QDate>> heard = history.lastHeard(tonight.key);
    QVERIFY(heard);
    QCOMPARE(heard->value("K5AAA"), QDate(2026, 11, 5));
    QVERIFY(!heard->contains("K5NEW"));
}

void HistoryDatabaseTest::importAddsEachLogOnceAndRefusesNonLogs()
{
    QTemporaryDir logs;
    // Log file names are two-digit year, month and day.
    writeFile(logs.filePath("261105.txt"), logBytes(QDate(2026, 11, 5), {"K5AAA ANN TOWN", "W9ZZZ VISITOR FROM AFAR"}));
    writeFile(logs.filePath("261112.txt"), logBytes(QDate(2026, 11, 12), {"K5AAA ANN TOWN"}));
    writeFile(logs.filePath("notes.txt"), "not a log at all\r\n");
    // An empty file is refused like a file that is not a log.
    writeFile(logs.filePath("empty.txt"), "");
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    // The log a live net saved is that net: it is not added again.
    HistoryNet live = liveNet(at(2026, 11, 12), {"K5AAA"});
    // Naming the log file ties the live net to that log, so the import skips it.
    live.logFile = "261112.txt";
    QVERIFY(history.saveNet(live));

    // The directory's name and QTH replace those in the log line: the imported K5AAA comes back as
    // "ANNE MARIE" of "BIG TOWN" and as a member.
    const MemberDirectory members = {{"K5AAA", {"K5AAA", "ANNE MARIE", "BIG TOWN", QDateTime(), true, {}, false}}};
    std::atomic<bool> cancel = false;
    QList<int> progress;
    const LogImportSummary first =
        LogFolderImport::run(history, logs.path(), members, cancel, [&](int done, int) { progress.append(done); });
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    // Imported 1 (the first log), skipped 1 (the live net's log), refused 2, listed in file name
    // order.
    QCOMPARE(first.imported, 1);
    QCOMPARE(first.skipped, 1);
    QCOMPARE(first.refused.size(), 2);
    QCOMPARE(first.refused.at(0).fileName, QStringLiteral("empty.txt"));
    QCOMPARE(first.refused.at(1).fileName, QStringLiteral("notes.txt"));
    QVERIFY(!first.refused.at(1).reason.isEmpty());
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));

    // Run again, both logs are already present: both skipped, none added, and no callback given.
    const LogImportSummary second = LogFolderImport::run(history, logs.path(), members, cancel, {});
    QCOMPARE(second.imported, 0);
    QCOMPARE(second.skipped, 2);
    QCOMPARE(history.netCount(), std::optional<qint64>(2));

    const QByteArray bytes = logBytes(QDate(2026, 11, 5), {"K5AAA ANN TOWN", "W9ZZZ VISITOR FROM AFAR"});
    // An import key is "log:", the file name, ":" and the hex SHA-256 of the file's bytes.
    const QString key = QStringLiteral("log:261105.txt:%1")
                            .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    const std::optional<HistoryNet> imported = history.net(key);
    QVERIFY(imported);
    QCOMPARE(imported->source, HistoryNet::Source::Imported);
    QCOMPARE(imported->startedAt.date(), QDate(2026, 11, 5));
    QCOMPARE(imported->checkins.at(0), (HistoryCheckin{"K5AAA", "ANNE MARIE", "BIG TOWN", QDateTime(), true, {}, false}));
    // A station missing from the directory keeps the rest of its log line as its name, with an
    // empty QTH, and is not a member.
    QCOMPARE(imported->checkins.at(1), (HistoryCheckin{"W9ZZZ", "VISITOR FROM AFAR", "", QDateTime(), false, {}, false}));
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
        // Cancels once the second file is done, so at most that many nets may be stored.
        if (done == 2)
            cancel = true;
    });
    QVERIFY(summary.cancelled);
    QCOMPARE(summary.imported, 2);
    QCOMPARE(history.netCount(), std::optional<qint64>(2));
    const std::optional<AttendanceReport> all = history.attendance(AttendancePeriod::All, QDate(2026, 12, 1), 8, {});
    QVERIFY(all);
    // Every net stored has all three stations: a cancel never leaves part of a net.
    for (const NetAttendance &net : all->nets)
        QCOMPARE(net.checkins, 3);
}

void HistoryDatabaseTest::aFailedWriteLeavesTheEarlierCopy()
{
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    net.endedAt = QDateTime();   // running: a later copy replaces it
    QVERIFY(history.saveNet(net));
    // Another program makes the server refuse unknown calls, which are written after the
    // net's row and its check-ins: the net's new copy must fail as a whole.
    {
        // The scope ends before the save, so the trigger is committed and the side connection
        // closed; on SQLite that also releases its hold on the file.
        SideConnection other(location);
        QVERIFY2(other.isOpen(), qPrintable(other.error()));
        if (location.engine == HistoryLocation::Engine::SQLite) {
            // On SQLite, RAISE(ABORT) in a BEFORE trigger fails the insert.
            QVERIFY(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON unknown_calls"
                               " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
        } else {
            // PostgreSQL needs the trigger's body as a separate plpgsql function.
            QVERIFY(other.exec("CREATE FUNCTION refuse() RETURNS trigger AS $$"
                               " BEGIN RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"));
            QVERIFY(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON unknown_calls"
                               " FOR EACH ROW EXECUTE FUNCTION refuse()"));
        }
    }
    net.checkins.append(station("K5CCC"));
    net.unknownCalls = {"W1XYZ"};
    // The new copy adds K5CCC and an unknown call; the trigger fails the unknown call's insert,
    // which comes after the check-ins.
    QVERIFY(!history.saveNet(net));
    // The error names the database by its display name.
    QVERIFY(history.errorText().contains(location.displayName()));
    const std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY(stored);
    // The stored copy still has 2 stations: K5CCC, written before the failure, went back out with
    // the rest of that save.
    QCOMPARE(stored->checkins.size(), 2);
}

void HistoryDatabaseTest::aNetKeepsFlagsRechecksTrafficAndRadio()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = everyPartNet(at(2026, 12, 10));
    // Running at first: an ended net's copy stands against later ones.
    const QDateTime endedAt = net.endedAt;
    // Saved as running so that the reduced copy below, saved as ended, may replace it.
    net.endedAt = QDateTime();
    const std::optional<qint64> id = history.saveNet(net);
    QVERIFY2(id, qPrintable(history.errorText()));
    std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY2(stored, qPrintable(history.errorText()));
    compareNets(*stored, net);
    // compareNets' failures do not stop this function by themselves, so it returns here.
    if (QTest::currentTestFailed())
        return;

    // Saved again with less in it: nothing of the earlier copy's parts is left over.
    net.checkins[2].flags = {};
    net.checkins[2].flags.set(StationFlags::ShortTime, true);
    net.checkins[3].flags.setRelay({});
    net.checkins[4].late = false;
    net.rechecks.removeFirst();
    net.traffic.removeLast();
    // A listing that was not passed gains a passed time, 30 s after it was listed.
    net.traffic[0].passedAt = net.traffic[0].listedAt.addSecs(30);
    net.clubFlags = {{u'E', "EOC"}};
    net.lastCallAt = QDateTime();
    // 7,245,000 Hz fits in 32 bits; the stored value must drop the larger one, not keep it.
    net.frequencyHz = 7'245'000;
    net.mode = "LSB";
    net.endedAt = endedAt;
    // The end is back, and the same id shows the row was replaced in place.
    QCOMPARE(history.saveNet(net, true), id);
    stored = history.net(net.key);
    QVERIFY2(stored, qPrintable(history.errorText()));
    compareNets(*stored, net);
}

// A history made and filled by the program of version 1 is brought up when first opened:
// its nets read back with nothing in the new parts, and new nets go in beside them.
void HistoryDatabaseTest::aVersionOneHistoryIsBroughtUpWithItsNets()
{
    const HistoryLocation location = freshLocation();
    const bool sqlite = location.engine == HistoryLocation::Engine::SQLite;
    {
        SideConnection old(location);
        QVERIFY2(old.isOpen(), qPrintable(old.error()));
        // Builds a version-1 database by hand: the version table, HistorySchema's step 1 in the
        // engine's dialect, the version row and one net in version-1 columns only.
        QStringList statements = {"CREATE TABLE schema_version (version INTEGER NOT NULL)"};
        statements += HistorySchema::step(1, sqlite ? HistorySchema::Dialect::SQLite : HistorySchema::Dialect::PostgreSQL);
        statements += {"INSERT INTO schema_version (version) VALUES (1)",
                       "INSERT INTO nets (net_key, net_date, started_at, ended_at, net_control_call, source, counted_in_month,"
                       " power_e) VALUES ('live:2026-11-05T19:00:00.000-06:00', '2026-11-05', '2026-11-05T19:00:00-06:00',"
                       " '2026-11-05T20:00:00-06:00', 'K5NC', 'live', 1, 2)",
                       "INSERT INTO checkins (net_id, position, call, name, qth, checked_in_at, member)"
                       " SELECT id, 1, 'K5AAA', 'ANN', 'TOWN', '2026-11-05T19:01:00-06:00', 1 FROM nets",
                       "INSERT INTO checkins (net_id, position, call, name, qth, checked_in_at, member)"
                       " SELECT id, 2, 'W9ZZZ', 'VISITOR', '', NULL, 0 FROM nets",
                       "INSERT INTO unknown_calls (net_id, position, call) SELECT id, 1, 'N0ONE' FROM nets"};
        for (const QString &statement : statements)
            QVERIFY2(old.exec(statement), qPrintable(old.error()));
    }
    // Only what version 1 stored is set; every newer part keeps its default, so compareNets checks
    // that those parts read back empty.
    HistoryNet earlier;
    earlier.key = "live:2026-11-05T19:00:00.000-06:00";
    earlier.startedAt = QDateTime::fromString("2026-11-05T19:00:00-06:00", Qt::ISODate);
    earlier.endedAt = earlier.startedAt.addSecs(3600);
    earlier.netControlCall = "K5NC";
    earlier.countedInMonth = true;
    earlier.powerE = 2;
    // The 19:01 check-in in the row is the start plus 60 s; the visitor's NULL time reads back as
    // an invalid QDateTime.
    earlier.checkins = {{"K5AAA", "ANN", "TOWN", earlier.startedAt.addSecs(60), true, {}, false},
                        {"W9ZZZ", "VISITOR", "", QDateTime(), false, {}, false}};
    earlier.unknownCalls = {"N0ONE"};

    HistoryDatabase history(location);
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    std::optional<HistoryNet> stored = history.net(earlier.key);
    QVERIFY2(stored, qPrintable(history.errorText()));
    compareNets(*stored, earlier);
    if (QTest::currentTestFailed())
        return;
    const HistoryNet tonight = everyPartNet(at(2026, 12, 10));
    // A net with every part saves into the upgraded tables beside the old one.
    QVERIFY2(history.saveNet(tonight), qPrintable(history.errorText()));
    stored = history.net(tonight.key);
    QVERIFY2(stored, qPrintable(history.errorText()));
    compareNets(*stored, tonight);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(history.netCount(), std::optional<qint64>(2));

    // Opened again, a history of this program's version is left as it is.
    HistoryDatabase again(location);
    QVERIFY2(again.open(), qPrintable(again.errorText()));
    QVERIFY(again.net(earlier.key));
    SideConnection look(location);
    QStringList versions;
    for (const QVariant &version : look.column("SELECT version FROM schema_version ORDER BY version"))
        versions.append(version.toString());
    // The upgrade added version 2 beside 1, and the second open added no further row.
    QCOMPARE(versions, (QStringList{"1", "2"}));
}

void HistoryDatabaseTest::rowsNoProgramWritesRefuseTheNet_data()
{
    QTest::addColumn<QString>("sabotage"); // %1 is the net's id
    QTest::addColumn<QString>("told");
    // Whether the bad row also makes that month's figures fail.
    QTest::addColumn<bool>("spoilsMonth");
    // arg("%1", values) puts "%1" back in place of %1 and the values in place of %2, so the id is
    // filled in later: flag.arg("%1", "2, 'm', ''") gives "... VALUES (%1, 2, 'm', '')".
    const QString flag = "INSERT INTO checkin_flags (net_id, position, code, relay_call) VALUES (%1, %2)";
    QTest::newRow("flag no letter") << flag.arg("%1", "2, 'm', ''") << "flag \"m\" at station 2" << false;
    QTest::newRow("flag of two letters") << flag.arg("%1", "2, 'MS', ''") << "flag \"MS\" at station 2" << false;
    QTest::newRow("relay without call") << flag.arg("%1", "2, 'R', ''") << "relay flag without the relaying call at station 2"
                                        << false;
    QTest::newRow("relay call with a space") << flag.arg("%1", "2, 'R', 'W1XYZ K5ZZZ'")
                                             << "flags \"R W1XYZ K5ZZZ\" at station 2" << false;
    // Gives a relay call to the one existing flag row, the Mobile flag of station 1.
    QTest::newRow("relay call on another flag") << "UPDATE checkin_flags SET relay_call = 'W1XYZ' WHERE net_id = %1"
                                                << "relay call on flag \"M\" at station 1" << false;
    // The net has two stations, so position 7 has none; on PostgreSQL this needs the foreign key
    // dropped, below.
    QTest::newRow("flag of no station") << flag.arg("%1", "7, 'M', ''") << "flags at position 7" << false;
    QTest::newRow("precedence URGENT") << "UPDATE traffic SET precedence = 'URGENT' WHERE net_id = %1"
                                       << "traffic listing 1 of precedence \"URGENT\"" << false;
    QTest::newRow("precedence as typed") << "UPDATE traffic SET precedence = 'e' WHERE net_id = %1"
                                         << "traffic listing 1 of precedence \"e\"" << false;
    // A count of 0 or 100000 also spoils the month, since the month's traffic figure adds counts.
    QTest::newRow("no messages") << "UPDATE traffic SET count = 0 WHERE net_id = %1" << "traffic listing 1 of 0 messages" << true;
    QTest::newRow("too many messages") << "UPDATE traffic SET count = 100000 WHERE net_id = %1"
                                       << "traffic listing 1 of 100000 messages" << true;
    QTest::newRow("club flag of two letters")
        << "INSERT INTO net_flag_meanings (net_id, code, position, meaning) VALUES (%1, 'EO', 1, 'EOC staff')"
        << "meaning of flag \"EO\"" << false;
    QTest::newRow("frequency below zero") << "UPDATE nets SET frequency_hz = -7145000 WHERE id = %1"
                                          << "frequency \"-7145000\"" << false;
}

// Rows of a shared server may come from any hand: one this program would never write
// refuses its net by name, and only that net.
void HistoryDatabaseTest::rowsNoProgramWritesRefuseTheNet()
{
    QFETCH(QString, sabotage);
    QFETCH(QString, told);
    QFETCH(bool, spoilsMonth);
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    // Station 1 gets a flag and the net one traffic listing, so the UPDATE rows above have rows to
    // change.
    net.checkins[0].flags.set(StationFlags::Mobile, true);
    net.traffic = {{1, "K5AAA", Precedence::Routine, "AUSTIN", 2, "", at(2026, 12, 10), {}}};
    const std::optional<qint64> id = history.saveNet(net);
    QVERIFY2(id, qPrintable(history.errorText()));
    // A second net in the same month, which must still read after the first is spoiled.
    const HistoryNet other = liveNet(at(2026, 12, 3), {"K5AAA"});
    QVERIFY(history.saveNet(other));
    {
        // The tables' own checks stop most such rows; a hand with rights on them can lift the checks.
        SideConnection hand(location);
        QVERIFY2(hand.isOpen(), qPrintable(hand.error()));
        const QStringList lift = location.engine == HistoryLocation::Engine::SQLite
                                     ? QStringList{"PRAGMA ignore_check_constraints = ON"}
                                     : QStringList{"ALTER TABLE traffic DROP CONSTRAINT traffic_precedence_check",
                                                   "ALTER TABLE traffic DROP CONSTRAINT traffic_count_check",
                                                   "ALTER TABLE checkin_flags DROP CONSTRAINT checkin_flags_net_id_position_fkey"};
        // sabotage.arg(*id) fills in the saved net's id.
        for (const QString &statement : lift + QStringList{sabotage.arg(*id)})
            QVERIFY2(hand.exec(statement), qPrintable(hand.error()));
    }
    // Reading the spoiled net fails, and the error names the fault, the net's key and the
    // database.
    QVERIFY(!history.net(net.key));
    const QString error = history.errorText();
    QVERIFY2(error.contains(told) && error.contains(net.key) && error.contains(location.displayName()), qPrintable(error));

    QVERIFY2(history.net(other.key), qPrintable(history.errorText()));
    // Month figures fail only for the rows whose bad counts they would add.
    QCOMPARE(history.monthFigures(2026, 12).has_value(), !spoilsMonth);
    if (spoilsMonth)
        QVERIFY2(history.errorText().contains("December 2026"), qPrintable(history.errorText()));
    // The database still accepts new nets after one is refused.
    QVERIFY2(history.saveNet(liveNet(at(2026, 12, 17), {"K5CCC"})), qPrintable(history.errorText()));
}

// The nets added to the report in one calendar month; its edges, and a net not added, stay out.
void HistoryDatabaseTest::monthFiguresCountTheReportedNets()
{
    HistoryDatabase history(freshLocation());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    // Appends one Welfare listing per count, numbered on from the listings already present.
    const auto withTraffic = [](HistoryNet net, const QList<int> &counts) {
        for (const int count : counts)
            net.traffic.append({int(net.traffic.size()) + 1, "K5AAA", Precedence::Welfare, "AUSTIN", count, "", net.startedAt, {}});
        return net;
    };
    HistoryNet practice = withTraffic(liveNet(at(2026, 12, 17), {"K5AAA", "K5BBB", "K5CCC", "K5DDD"}), {7});
    // Held in the month but not added to the report, so none of its 4 stations or 7 messages
    // count.
    practice.countedInMonth = false;
    // In order: an hour before the month begins in local time, its first hour, its last hour, the
    // practice net, and the first hour after it. The edges follow the local day, not UTC.
    for (const HistoryNet &net : {withTraffic(liveNet(at(2026, 11, 30, 23), {"K5AAA"}), {50}),
                                  withTraffic(liveNet(at(2026, 12, 1, 0), {"K5AAA", "K5BBB", "K5CCC"}), {3, 5}),
                                  liveNet(at(2026, 12, 31, 23), {"K5AAA", "K5BBB"}), practice,
                                  withTraffic(liveNet(at(2027, 1, 1, 0), {"K5AAA"}), {9})})
        QVERIFY2(history.saveNet(net), qPrintable(history.errorText()));

    const std::optional<MonthFigures> december = history.monthFigures(2026, 12);
    QVERIFY2(december, qPrintable(history.errorText()));
    // Counted: the first-hour net (3 stations, 3 + 5 messages) and the last-hour net (2 stations,
    // none), giving 5 check-ins, 8 messages and 5 / 2 = 2.5.
    QCOMPARE(december->nets, 2);
    QCOMPARE(december->checkins, 5);
    QCOMPARE(december->traffic, 8);
    QCOMPARE(december->averageCheckins, 2.5);
    // A month with no nets gives zero figures, not a failure.
    QCOMPARE(history.monthFigures(2027, 2), std::optional<MonthFigures>(MonthFigures{}));
    QVERIFY(!history.monthFigures(2026, 13));
    // Month 13 is refused, and the error names it.
    QVERIFY2(history.errorText().contains("month 13"), qPrintable(history.errorText()));
}

// Every time column holds one form, UTC to the second with 'Z', whatever zone each moment
// was given in (the journal's local time, a shared net's UTC, another station's offset):
// read as the raw text, not only as the moment it means.
void HistoryDatabaseTest::everyTimeIsStoredAsUtcText()
{
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    // Fixed offsets: -06:00, and +05:30 for a zone off the whole hour.
    const QTimeZone central = QTimeZone(-6 * 3600);
    const QTimeZone india = QTimeZone(5 * 3600 + 1800);
    const QDateTime start(QDate(2026, 12, 10), QTime(19, 0), central);   // 2026-12-11T01:00:00Z
    HistoryNet net = everyPartNet(start);
    // 60.25 s after the start, given in UTC; it is stored as 01:01:00Z, the 250 ms dropped.
    net.checkins[0].checkedInAt = start.addMSecs(60'250).toUTC();
    net.checkins[1].checkedInAt = start.addSecs(120).toTimeZone(india);
    // Converted to this machine's local time, whatever zone that is.
    net.checkins[2].checkedInAt = start.addSecs(180).toLocalTime();
    net.endedAt = start.addSecs(3600).toTimeZone(india);
    // The history is not opened first; saveNet is expected to work without it.
    QVERIFY2(history.saveNet(net, true), qPrintable(history.errorText()));

    SideConnection raw(location);
    QVERIFY2(raw.isOpen(), qPrintable(raw.error()));
    // Returns each row's first column as text, with NULL shown as "NULL".
    const auto texts = [&raw](const QString &sql) {
        QStringList values;
        for (const QVariant &value : raw.column(sql))
            values.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
        return values;
    };
    QCOMPARE(texts("SELECT started_at FROM nets"), QStringList{"2026-12-11T01:00:00Z"});
    QCOMPARE(texts("SELECT ended_at FROM nets"), QStringList{"2026-12-11T02:00:00Z"});
    // lastCallAt is the start plus 3000 s: 01:00Z plus 50 minutes is 01:50Z.
    QCOMPARE(texts("SELECT last_call_at FROM nets"), QStringList{"2026-12-11T01:50:00Z"});
    // net_date is the start's date in local time, so it depends on this machine's zone.
    QCOMPARE(texts("SELECT net_date FROM nets"), QStringList{start.toLocalTime().date().toString(Qt::ISODate)});
    // By position: +60.25 s, +120 s, +180 s, the relayed station's +300 s and the late station's
    // +3300 s, all stored at whole seconds.
    QCOMPARE(texts("SELECT checked_in_at FROM checkins ORDER BY position"),
             (QStringList{"2026-12-11T01:01:00Z", "2026-12-11T01:02:00Z", "2026-12-11T01:03:00Z", "2026-12-11T01:05:00Z",
                          "2026-12-11T01:55:00Z"}));
    // Rechecks at +600 s and +1200 s, in the order they were made.
    QCOMPARE(texts("SELECT rechecked_at FROM rechecks ORDER BY position"),
             (QStringList{"2026-12-11T01:10:00Z", "2026-12-11T01:20:00Z"}));
    // || concatenates text in both SQLite and PostgreSQL; COALESCE shows "-" where a listing was
    // never passed.
    QCOMPARE(texts("SELECT listed_at || ' ' || COALESCE(passed_at, '-') FROM traffic ORDER BY number"),
             (QStringList{"2026-12-11T01:15:00Z -", "2026-12-11T01:15:00Z 2026-12-11T01:17:00Z", "2026-12-11T01:16:00Z -",
                          "2026-12-11T01:16:30Z 2026-12-11T01:16:40Z"}));

    // Read back, each is the same moment, in this station's local time.
    const std::optional<HistoryNet> stored = history.net(net.key);
    QVERIFY2(stored, qPrintable(history.errorText()));
    QCOMPARE(stored->startedAt, start);
    // Stored UTC text is converted back to local time on reading.
    QCOMPARE(stored->startedAt.timeSpec(), Qt::LocalTime);
    // The 250 ms are gone, so the time reads back as start plus 60 s.
    QCOMPARE(stored->checkins[0].checkedInAt, start.addSecs(60));
    QCOMPARE(stored->checkins[1].checkedInAt, start.addSecs(120));
    // QDateTime equality compares moments, so the India offset given and the local time read back
    // still match.
    QCOMPARE(stored->endedAt, net.endedAt);
}

// Rows written before the history kept one form (local time with its offset, with or
// without milliseconds, or no offset at all) still read back as the moments they meant.
void HistoryDatabaseTest::timesOfEarlierVersionsReadBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("moment");
    // 01:00 UTC is 19:00 of the evening before at -06:00.
    const QDateTime utc(QDate(2026, 11, 6), QTime(1, 0), Qt::UTC);
    QTest::newRow("offset") << "2026-11-05T19:00:00-06:00" << utc;
    QTest::newRow("offset with milliseconds") << "2026-11-05T19:00:00.250-06:00" << utc.addMSecs(250);
    QTest::newRow("UTC") << "2026-11-06T01:00:00Z" << utc;
    // 06:30 at +05:30 is the same 01:00 UTC.
    QTest::newRow("east of UTC") << "2026-11-06T06:30:00+05:30" << utc;
    // With no offset, the text is read as local time.
    QTest::newRow("local, no offset") << "2026-11-05T19:00:00" << QDateTime(QDate(2026, 11, 5), QTime(19, 0));
}

void HistoryDatabaseTest::timesOfEarlierVersionsReadBack()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, moment);
    const HistoryLocation location = freshLocation();
    HistoryDatabase history(location);
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    {
        SideConnection old(location);
        // Written around the program, with the same text in start, end and the check-in's time.
        QVERIFY2(old.exec(QStringLiteral("INSERT INTO nets (net_key, net_date, started_at, ended_at, source)"
                                         " VALUES ('live:old', '2026-11-05', '%1', '%1', 'live')").arg(stored)),
                 qPrintable(old.error()));
        QVERIFY2(old.exec(QStringLiteral("INSERT INTO checkins (net_id, position, call, checked_in_at)"
                                         " SELECT id, 1, 'K5AAA', '%1' FROM nets").arg(stored)),
                 qPrintable(old.error()));
    }
    const std::optional<HistoryNet> net = history.net("live:old");
    QVERIFY2(net, qPrintable(history.errorText()));
    QCOMPARE(net->startedAt, moment);
    QCOMPARE(net->endedAt, moment);
    QCOMPARE(net->checkins.value(0).checkedInAt, moment);
    const std::optional<AttendanceReport> report = history.attendance(AttendancePeriod::All, QDate(2026, 12, 1), 8, {});
    QVERIFY2(report, qPrintable(history.errorText()));
    // The attendance report reads start times through its own path, so it is checked too.
    QCOMPARE(report->nets.value(0).startedAt, moment);
}

HistoryLocation SqliteHistoryTest::freshLocation()
{
    HistoryLocation location;
    // Each call names a new file in the test folder; only the path is set, and the rest of the
    // location stays at HistoryLocation's defaults.
    location.sqlitePath = folder_.filePath(QStringLiteral("history-%1.sqlite").arg(++made_));
    return location;
}

void SqliteHistoryTest::defaultFileIsInTheDataFolder()
{
    TestHome home;
    // With TestHome in place, the default file is expected under home.path().
    QCOMPARE(HistoryLocation::defaultFile().sqlitePath, home.path() + "/.local/share/kestrelo-net/history.sqlite");
    HistoryDatabase history(HistoryLocation::defaultFile());
    QVERIFY2(history.open(), qPrintable(history.errorText()));
    QVERIFY(QFile::exists(home.path() + "/.local/share/kestrelo-net/history.sqlite"));
    // Reopened, the tables are found, not made again.
    HistoryDatabase again(HistoryLocation::defaultFile());
    // A second object on the existing file finds its tables and reports 0 nets.
    QVERIFY2(again.open(), qPrintable(again.errorText()));
    QCOMPARE(again.netCount(), std::optional<qint64>(0));
}

void SqliteHistoryTest::badFilesAreRefusedByName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    // Plain text repeated 200 times, so the file is not merely too short to be a database.
    QTest::newRow("text") << QByteArray("these are the club's notes, not a database\n").repeated(200) << false;
    // The 16-byte SQLite header, NUL included, followed by 4080 bytes of 0xff: 4096 bytes that
    // start like a database and hold nothing readable.
    QTest::newRow("damaged database") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff') << false;
    QTest::newRow("a folder") << QByteArray() << true;
}

void SqliteHistoryTest::badFilesAreRefusedByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    HistoryLocation location = freshLocation();
    if (folder) {
        // A folder stands where the file should be.
        QVERIFY(QDir().mkpath(location.sqlitePath));
    } else {
        writeFile(location.sqlitePath, bytes);
    }
    HistoryDatabase history(location);
    QVERIFY(!history.open());
    QVERIFY2(history.errorText().contains(location.sqlitePath), qPrintable(history.errorText()));
    // After a failed open, saving fails too.
    QVERIFY(!history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA"})));
    if (!folder) {
        QFile file(location.sqlitePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The refused file is left exactly as it was.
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
        // Written through a raw connection, so the file claims a schema version newer than this
        // program's.
        QVERIFY(QSqlQuery(db).exec("UPDATE schema_version SET version = 99"));
        db.close();
    }
    // Removed after db has left scope, so no handle still refers to the connection.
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
    // Neither the failed open nor the failed save changed a byte of the file.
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
        // BEGIN EXCLUSIVE takes SQLite's write lock and holds it until the ROLLBACK below.
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        HistoryNet net = liveNet(at(2026, 12, 10), {"K5AAA"});
        QVERIFY(!history.saveNet(net));
        // The error names the file and says it is locked.
        QVERIFY2(history.errorText().contains(location.sqlitePath) && history.errorText().contains("locked"),
                 qPrintable(history.errorText()));
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("locker");
    // The same net saved again once the lock is gone; it is the only row, since the failed save
    // left none.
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
    // The shown form is user@host:port/database; without sslmode a remote host gets "require".
    QTest::newRow("server") << "postgresql://ned@db.club.example:5433/club" << true << "ned@db.club.example:5433/club"
                            << "require";
    // Both schemes are accepted; the default port 5432 is added, and a loopback host gets
    // "prefer".
    QTest::newRow("loopback") << "postgres://ned@localhost/club" << true << "ned@localhost:5432/club" << "prefer";
    QTest::newRow("sslmode") << "postgresql://ned@db.club.example/club?sslmode=verify-full" << true
                             << "ned@db.club.example:5432/club" << "verify-full";
    // A password in the URI is accepted but left out of the shown form.
    QTest::newRow("password never shown") << "postgresql://ned:secret@db/club" << true << "ned@db:5432/club" << "require";
    QTest::newRow("no database") << "postgresql://ned@db/" << false << "" << "";
    QTest::newRow("bad sslmode") << "postgresql://ned@db/club?sslmode=maybe" << false << "" << "";
    // Only known options are allowed in the query; a password there is refused.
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
        // The refusal must not repeat the password from the URI.
        QVERIFY(!error.contains("secret"));
        return;
    }
    QCOMPARE(location->displayName(), shown);
    // Only PostgreSQL locations carry an SSL mode to check.
    if (location->engine == HistoryLocation::Engine::PostgreSQL)
        QCOMPARE(location->effectiveSslMode(), sslMode);
}

// What the held folder finds at a start: a damaged file is named, kept aside and not lost;
// a good one beside it is written and goes; one held for another history stays for it.
void SqliteHistoryTest::damagedHeldFilesAreSetAsideAndTold_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("a flag no station has") << "flag";
    QTest::newRow("a traffic count out of bounds") << "count";
    QTest::newRow("a time that is none") << "time";
    QTest::newRow("named for another net") << "name";
}

void SqliteHistoryTest::damagedHeldFilesAreSetAsideAndTold()
{
    QFETCH(QString, damage);
    const HistoryLocation location = freshLocation();
    QTemporaryDir held;
    // A second location, whose held net must stay in the shared folder for that history.
    HistoryLocation elsewhere = freshLocation();
    const HistoryNet good = everyPartNet(at(2026, 12, 10));
    const HistoryNet other = liveNet(at(2026, 12, 3), {"K5ZZZ"});
    const HeldNets nets(held.path(), location.displayName());
    // hold gives an empty string when the net is written to the folder.
    QVERIFY(nets.hold(good, true).isEmpty());
    QVERIFY(HeldNets(held.path(), elsewhere.displayName()).hold(other, true).isEmpty());

    // A held file of another net, damaged as the row says.
    const HistoryNet hurt = everyPartNet(at(2026, 12, 17));
    QTemporaryDir scratch;
    // The damaged net is held in a scratch folder first, to get the bytes of a real held file.
    QVERIFY(HeldNets(scratch.path(), location.displayName()).hold(hurt, true).isEmpty());
    // The reader is made without a name and still finds the file, so the path here depends on
    // folder and key.
    QFile made(HeldNets(scratch.path(), {}).pathOf(hurt.key));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QByteArray damaged = made.readAll();
    QJsonObject file = QJsonDocument::fromJson(damaged).object();
    QJsonObject net = file.value("net").toObject();
    // Sets one field of the first row in a list inside "net" and returns the whole file serialised
    // again.
    const auto changed = [&](const QString &list, const QString &field, const QJsonValue &value) {
        QJsonArray rows = net.value(list).toArray();
        QJsonObject first = rows.at(0).toObject();
        first.insert(field, value);
        rows.replace(0, first);
        net.insert(list, rows);
        file.insert("net", net);
        return QJsonDocument(file).toJson();
    };
    QString damagedPath = nets.pathOf(hurt.key);
    if (damage == "cut")
        damaged.chop(damaged.size() / 2);
    else if (damage == "flag")
        damaged = changed("checkins", "flags", "m");
    else if (damage == "count")
        damaged = changed("traffic", "count", 5000);
    else if (damage == "time")
        damaged = changed("rechecks", "at", "last Tuesday");
    else
        damagedPath = nets.pathOf("live:another net");
    writeFile(damagedPath, damaged);

    {
        // The service handles the held folder when it starts; the scope ends it before the files
        // are looked at.
        HistoryService history(location, held.path());
        QSignalSpy failed(&history, &HistoryService::writeFailed);
        QVERIFY(history.waitForIdle(20000));
        QCOMPARE(failed.count(), 1);
        const QString message = failed.first().first().toString();
        // One failure is told, naming the damaged file's path and calling it damaged.
        QVERIFY2(message.contains(damagedPath) && message.contains("damaged"), qPrintable(message));
    }
    const QStringList aside = heldFiles(held.path(), "damaged-*");
    QCOMPARE(aside.size(), 1);
    QFile kept(held.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file set aside keeps the damaged bytes exactly.
    QCOMPARE(kept.readAll(), damaged);
    // Only the net held for the other history is left waiting.
    QCOMPARE(heldFiles(held.path()), QStringList{QFileInfo(HeldNets(held.path(), {}).pathOf(other.key)).fileName()});

    HistoryDatabase reader(location);
    const std::optional<HistoryNet> stored = reader.net(good.key);
    QVERIFY2(stored, qPrintable(reader.errorText()));
    // The good file beside the damaged one was written in full.
    compareNets(*stored, good);
}

// The log of a net whose live copy never got its end (the history was away when the
// program ended) replaces that copy when imported; the log of a net that ended, or of one
// that may still be running, is skipped.
void SqliteHistoryTest::anImportReplacesALiveCopyThatNeverEnded()
{
    HistoryDatabase history(freshLocation());
    HistoryNet stale = liveNet(at(2026, 12, 10), {"K5AAA"});
    stale.endedAt = QDateTime();
    stale.logFile = "261210.txt";
    HistoryNet ended = liveNet(at(2026, 12, 17), {"K5AAA"});
    ended.logFile = "261217.txt";
    // Begun an hour ago and not ended: it may be running at another station of a shared net.
    HistoryNet recent = liveNet(QDateTime::currentDateTime().addSecs(-3600), {"K5AAA"});
    recent.endedAt = QDateTime();
    recent.logFile = "today.txt";
    // ended is saved with true, as an ended net is elsewhere.
    QVERIFY2(history.saveNet(stale) && history.saveNet(ended, true) && history.saveNet(recent), qPrintable(history.errorText()));

    const auto import = [&history](const QString &fileName, const QDate &day) {
        const QByteArray bytes = logBytes(day, {"K5AAA JOE", "K5BBB ANN", "K5CCC BOB"});
        HistoryNet net;
        // This key has no hash part; the file's hash is passed to importNet separately.
        net.key = "log:" + fileName;
        net.startedAt = QDateTime(day, QTime(0, 0));
        net.logFile = fileName;
        net.source = HistoryNet::Source::Imported;
        net.checkins = {station("K5AAA"), station("K5BBB"), station("K5CCC")};
        return history.importNet(fileName, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), net);
    };
    // The stale running copy is replaced by its log.
    QCOMPARE(import("261210.txt", QDate(2026, 12, 10)), HistoryDatabase::ImportResult::Imported);
    // The log of an ended net is skipped.
    QCOMPARE(import("261217.txt", QDate(2026, 12, 17)), HistoryDatabase::ImportResult::Skipped);
    // The log of a recent net not ended is skipped, and its live copy stays.
    QCOMPARE(import("today.txt", QDate::currentDate()), HistoryDatabase::ImportResult::Skipped);
    // Still 3 nets: one was replaced, not added.
    QCOMPARE(history.netCount(), std::optional<qint64>(3));
    QVERIFY(history.net(recent.key));
    // The stale copy's key is gone; the imported net is stored under its own key with all three
    // stations.
    QVERIFY(!history.net(stale.key));
    const std::optional<HistoryNet> imported = history.net("log:261210.txt");
    QVERIFY2(imported, qPrintable(history.errorText()));
    QCOMPARE(imported->checkins.size(), 3);
}

HistoryLocation PostgresHistoryTest::freshLocation()
{
    // A new database on the test server per call: history_1, history_2 and so on.
    const QString name = QStringLiteral("history_%1").arg(++made_);
    if (!server_.createDatabase(name))
        qWarning("%s", qPrintable(server_.errorString()));
    return server_.location(name);
}

void PostgresHistoryTest::initTestCase()
{
    // Starts the PostgreSQL test server once for every test in this class.
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

void PostgresHistoryTest::refusedLoginIsToldWithoutThePassword()
{
    HistoryLocation location = freshLocation();
    // A second role with its own password; here the password given is wrong.
    location.user = PostgresServer::guardedUser();
    location.password = QStringLiteral("not-the-password");
    HistoryDatabase refused(location);
    QVERIFY(!refused.open());
    QVERIFY2(refused.errorText().contains(location.displayName()), qPrintable(refused.errorText()));
    // The refusal names the database but never the password given.
    QVERIFY(!refused.errorText().contains(location.password));

    // The guarded role may not create tables in a database it does not own: with its
    // right password the login passes and the refusal names the tables instead.
    location.password = PostgresServer::guardedPassword();
    HistoryDatabase admitted(location);
    // The open's result is not checked: it may still fail, on the tables, but not on the login.
    admitted.open();
    QVERIFY(!admitted.errorText().contains(QStringLiteral("password authentication failed")));

    // Nothing listens on a port the server does not use.
    location.port = server_.port() == 1 ? 2 : 1;
    HistoryDatabase unreachable(location);
    QVERIFY(!unreachable.open());
    // The error names the port, as ":" and the port before the "/" of the database name.
    QVERIFY(unreachable.errorText().contains(QStringLiteral(":%1/").arg(location.port)));
}

void PostgresHistoryTest::netsHeldWhileTheServerIsAwayAreWrittenWhenItIsBack()
{
    const HistoryLocation location = freshLocation();
    HistoryService history(location);
    QSignalSpy failed(&history, &HistoryService::writeFailed);
    const HistoryNet first = liveNet(at(2026, 12, 3), {"K5AAA"});
    // saveNet returns before the write is done; waitForIdle waits for the service to finish.
    history.saveNet(first);
    QVERIFY(history.waitForIdle(20000));
    QCOMPARE(failed.count(), 0);

    QVERIFY2(server_.stop(), qPrintable(server_.errorString()));
    const HistoryNet second = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"});
    history.saveNet(second);
    // The same net saved twice while the server is stopped.
    history.saveNet(second);
    QVERIFY(history.waitForIdle(30000));
    // Told once, naming the database.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().contains(location.displayName()));

    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
    const HistoryNet third = liveNet(at(2026, 12, 17), {"K5CCC"});
    // The next save, made once the server is back, also writes the net held meanwhile.
    history.saveNet(third);
    QVERIFY(history.waitForIdle(30000));
    // No further failure after the server's return.
    QCOMPARE(failed.count(), 1);

    HistoryDatabase reader(location);
    // Three nets: the first, the held second and the third.
    QCOMPARE(reader.netCount(), std::optional<qint64>(3));
    const std::optional<HistoryNet> held = reader.net(second.key);
    QVERIFY(held);
    QCOMPARE(held->checkins.size(), 2);
}

// A write under way when the server stops answering (its connection held open) is cut at
// the end rather than waited for; the net stays in the station's journal.
void PostgresHistoryTest::aFrozenServerDoesNotHoldTheEnd()
{
    HistoryLocation location = freshLocation();
    // FaultProxy stands between the service and the server; the location is pointed at the proxy.
    FaultProxy proxy(quint16(location.port));
    location.host = QStringLiteral("127.0.0.1");
    location.port = proxy.port();
    auto history = std::make_unique<HistoryService>(location);
    QSignalSpy failed(history.get(), &HistoryService::writeFailed);
    history->saveNet(liveNet(at(2026, 12, 3), {"K5AAA"}));
    QVERIFY(history->waitForIdle(20000));
    QCOMPARE(failed.count(), 0);

    // After freeze the connection stays open but nothing passes, so the write hangs.
    proxy.freeze();
    history->saveNet(liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"}));
    // Still busy after 500 ms: the write is waiting on the frozen server.
    QVERIFY(!history->waitForIdle(500));
    // The write is cut, so the thread ends rather than being left behind.
    const QString problem = endProblem(history, HistoryService::EndLimitMs + 500);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A server that asks for a password (scram-sha-256): the one the operator gives during the
// run serves the history's next write, and the net held meanwhile is written with it.
void PostgresHistoryTest::aPasswordGivenDuringTheRunIsUsed()
{
    HistoryLocation location = freshLocation();
    {
        PostgresConnection owner(server_, location.database);
        // Lets the second role create tables in the new database, so only the password stands in
        // the way.
        QVERIFY2(owner.exec(QStringLiteral("GRANT CREATE, USAGE ON SCHEMA public TO %1").arg(PostgresServer::guardedUser())),
                 qPrintable(owner.error()));
    }
    location.user = PostgresServer::guardedUser();
    HistoryService history(location);
    QSignalSpy failed(&history, &HistoryService::writeFailed);
    history.saveNet(liveNet(at(2026, 12, 3), {"K5AAA"}));
    QVERIFY(history.waitForIdle(20000));
    // The first save fails because no password was given, and the server's message is passed on.
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed.first().first().toString().contains(QStringLiteral("no password supplied")),
             qPrintable(failed.first().first().toString()));

    history.setPassword(PostgresServer::guardedPassword());
    // location() reflects the password set during the run.
    QCOMPARE(history.location().password, PostgresServer::guardedPassword());
    history.saveNet(liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB"}));
    QVERIFY(history.waitForIdle(20000));
    // No second failure: the held net and the new one are both written with the password.
    QCOMPARE(failed.count(), 1);
    location.password = PostgresServer::guardedPassword();
    HistoryDatabase reader(location);
    QCOMPARE(reader.netCount(), std::optional<qint64>(2));
}

// A logger's stale copy waits on the net's row while net control's counted end is being
// committed: once it may go on, it finds the net ended and leaves it so (a check made
// before the wait would have written the stale copy over the end).
void PostgresHistoryTest::aStaleCopyWaitingOnTheRowUndoesNoCountedEnd()
{
    const HistoryLocation location = freshLocation();
    HistoryNet running = liveNet(at(2026, 12, 10), {"K5AAA", "K5BBB", "K5CCC"});
    running.endedAt = QDateTime();
    // Running and not counted: the copy the logger's stale save would overwrite.
    running.countedInMonth = false;
    {
        HistoryDatabase first(location);
        QVERIFY2(first.saveNet(running), qPrintable(first.errorText()));
    }
    PostgresConnection netControl(server_, location.database);
    // Ends and counts the net inside an open transaction, so the row stays locked until COMMIT.
    QVERIFY2(netControl.exec("BEGIN")
                 && netControl.exec("UPDATE nets SET ended_at = '2026-12-11T02:00:00Z', counted_in_month = 1"),
             qPrintable(netControl.error()));

    HistoryService logger(location);
    HistoryNet stale = running;
    // The stale copy has only the first of three stations.
    stale.checkins = stale.checkins.mid(0, 1);
    logger.saveNet(stale);
    PostgresConnection watcher(server_, location.database);
    // Polls, up to 20000 ms, until exactly one backend in this database waits on a lock: the
    // logger's write blocked on the net's row.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.value("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'"
                                                    " AND datname = current_database()").toInt() == 1,
                             20000);
    // The commit frees the row, and the logger's write goes on.
    QVERIFY2(netControl.exec("COMMIT"), qPrintable(netControl.error()));
    QVERIFY(logger.waitForIdle(20000));

    HistoryDatabase reader(location);
    const std::optional<HistoryNet> net = reader.net(running.key);
    QVERIFY2(net, qPrintable(reader.errorText()));
    QVERIFY(net->countedInMonth);
    QCOMPARE(net->endedAt, QDateTime::fromString("2026-12-11T02:00:00Z", Qt::ISODate));
    // Still counted, with net control's end time and all three stations: the stale copy changed
    // nothing.
    QCOMPARE(net->checkins.size(), 3);
}

// The net's end could not be written (the server refused the connection) when the
// program ended: it waits on disk, and the next start writes it and lets its file go.
void PostgresHistoryTest::anEndTheServerRefusedIsWrittenAtTheNextStart()
{
    HistoryLocation location = freshLocation();
    // Opened once directly, so the tables exist before the proxy is put in the way.
    QVERIFY(HistoryDatabase(location).open());
    FaultProxy proxy(quint16(location.port));
    location.host = QStringLiteral("127.0.0.1");
    location.port = proxy.port();
    // Typed for the run (the test's server does not ask for it): never written to disk.
    location.password = QStringLiteral("typed-for-the-run");
    QTemporaryDir held;
    const HistoryNet net = everyPartNet(at(2026, 12, 10));
    // The proxy now refuses every connection.
    proxy.refuse();
    {
        // The service's scope ends while the net is held, as when the program ends.
        HistoryService history(location, held.path());
        QSignalSpy failed(&history, &HistoryService::writeFailed);
        history.saveNet(net, true);
        QVERIFY(history.waitForIdle(20000));
        QCOMPARE(failed.count(), 1);
    }
    QCOMPARE(heldFiles(held.path()).size(), 1);
    QFile file(held.filePath(heldFiles(held.path()).first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The held file does not contain the password typed for the run.
    QVERIFY(!file.readAll().contains(location.password.toUtf8()));

    proxy.pass();
    // Starting a new service on the same folder writes the held net.
    HistoryService history(location, held.path());
    QSignalSpy failed(&history, &HistoryService::writeFailed);
    QVERIFY(history.waitForIdle(20000));
    // value(0).value(0) yields an empty message when there is no failure, so the text is safe to
    // print either way.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    // The held file is removed once its net is written.
    QCOMPARE(heldFiles(held.path()), QStringList());
    HistoryDatabase reader(location);
    const std::optional<HistoryNet> stored = reader.net(net.key);
    QVERIFY2(stored, qPrintable(reader.errorText()));
    compareNets(*stored, net);
    QCOMPARE(stored->endedAt, net.endedAt);
}

// The tables' check as the history connects waits behind a lock another client holds:
// that call too is cut at the end, so the history's thread ends rather than being let go.
void PostgresHistoryTest::anOpeningThatHangsIsCutAtTheEnd()
{
    const HistoryLocation location = freshLocation();
    QVERIFY(HistoryDatabase(location).open());
    PostgresConnection locker(server_, location.database);
    // ACCESS EXCLUSIVE blocks even reads of the version table, so the service's opening check
    // waits until COMMIT or ROLLBACK, which never comes.
    QVERIFY2(locker.exec(QStringLiteral("BEGIN")) && locker.exec(QStringLiteral("LOCK TABLE schema_version IN ACCESS EXCLUSIVE MODE")),
             qPrintable(locker.error()));
    auto history = std::make_unique<HistoryService>(location);
    history->saveNet(liveNet(at(2026, 12, 3), {"K5AAA"}));
    // Still busy after 700 ms: the opening is waiting on the lock.
    QVERIFY(!history->waitForIdle(700));
    const QString problem = endProblem(history, HistoryService::EndLimitMs + 500);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A net's end that can be neither written (the server refuses) nor kept on disk (a file
// stands where the folder would be made): the operator hears both, nothing says it was kept.
void PostgresHistoryTest::aNetThatCannotBeKeptIsToldAndTheEarlierCopyStays()
{
    HistoryLocation location = freshLocation();
    QVERIFY(HistoryDatabase(location).open());
    FaultProxy proxy(quint16(location.port));
    location.host = QStringLiteral("127.0.0.1");
    location.port = proxy.port();
    QTemporaryDir home;
    // A one-byte file where the held folder's parent would be, so the folder cannot be made.
    const QString blocked = home.filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    }
    proxy.refuse();
    HistoryService history(location, blocked + QStringLiteral("/history-held"));
    QSignalSpy failed(&history, &HistoryService::writeFailed);
    history.saveNet(everyPartNet(at(2026, 12, 10)), true);
    QVERIFY(history.waitForIdle(20000));
    QCOMPARE(failed.count(), 1);
    const QString told = failed.first().first().toString();
    // The one message names both the refused connection and HeldNets::notKept().
    QVERIFY2(told.contains("Connection refused") && told.contains(HeldNets::notKept()), qPrintable(told));
    history.saveNet(everyPartNet(at(2026, 12, 10)), true);
    QVERIFY(history.waitForIdle(20000));
    // Told again on the second save, since that net could not be kept either.
    QCOMPARE(failed.count(), 2);   // not kept again: told again
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file in the folder's place keeps its one byte.
    QCOMPARE(file.readAll(), QByteArray("x"));
}
