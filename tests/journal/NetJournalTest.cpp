#include "NetJournalTest.h"

#include "FakeClock.h"
#include "JournalSamples.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"
#include "journal/NetCsv.h"
#include "journal/NetJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace JournalSamples;

namespace {

constexpr int DiskWaitMs = 5000;

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList journalFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
}

// A journal in a throw-away state folder with a clock the test moves.
class Fixture
{
public:
    Fixture() : folder(dir.path() + QStringLiteral("/state/kestrelo-net")) {}

    std::unique_ptr<NetJournal> journal()
    {
        return std::make_unique<NetJournal>(folder, clock);
    }
    QString journalPath() const { return QDir(folder).filePath(NetJournal::fileName()); }
    JournalReading onDisk() const { return JournalReader::read(contents(journalPath())); }

    // A short net: three check-ins, an unknown call, a duplicate, a tally and a removal.
    void runNet(NetJournal &journal)
    {
        clock.time = at(1);
        journal.recordCheckin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
        clock.time = at(2);
        journal.recordCheckin(7, QStringLiteral("W5XYZ"), QStringLiteral("ANN"), QStringLiteral("AUSTIN"));
        journal.recordUnknown(QStringLiteral("N0NE"));
        journal.recordDuplicate(QStringLiteral("K5ABC"));
        journal.recordPowerTally(u'E', 1);
        clock.time = at(3);
        journal.recordCheckin(12, QStringLiteral("KB5Q"), QStringLiteral("RENÉ, \"DOC\""), {});
        journal.recordRemoval(2);
    }

    QTemporaryDir dir;
    QString folder;
    FakeClock clock{at(0)};
};

} // namespace

void NetJournalTest::eventsReachTheDisk()
{
    Fixture f;
    auto journal = f.journal();
    journal->begin();
    f.runNet(*journal);
    f.clock.time = at(4);
    journal->recordMemberChanged(12, QStringLiteral("KB5QQ"), QStringLiteral("RENÉ"), QStringLiteral("ABILENE"));
    journal->recordClear();
    journal->recordNetControl(QStringLiteral("ALT NET CONTROL"), QStringLiteral("JOE  K5ABC"));
    const JournalStation foreign{0, QStringLiteral("W1AW"), {}, {}, QStringLiteral(" W1AW HIRAM"), {}};
    journal->recordOpenedLog({foreign});
    journal->recordPowerTally(u'C', 4);
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));

    const JournalReading reading = f.onDisk();
    QCOMPARE(reading.records, 13);
    QVERIFY(reading.dropped.isEmpty());
    QVERIFY(reading.net == journal->net());
    QVERIFY(reading.offersRestore());
    QCOMPARE(reading.net.startedAt, at(0));
    QCOMPARE(reading.net.lastCheckinAt, at(3));
    QCOMPARE(reading.net.stations, QList<JournalStation>{foreign});
    QCOMPARE(reading.net.powerC, 4);
    QVERIFY(journal->isProtected());
}

// The machines the tests run on keep UTC; in a zone six hours behind it, the running
// net's export still shows each check-in at the local time the operator saw.
void NetJournalTest::runningNetShowsLocalTimes()
{
    const QByteArray zone = qgetenv("TZ");
    const auto restoreZone = qScopeGuard([zone] {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "XST6");
    tzset();

    Fixture f;
    auto journal = f.journal();
    journal->begin();
    f.clock.time = at(1, 5);
    journal->recordCheckin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
    QCOMPARE(NetCsv::toBytes(NetCsv::rowsOf(journal->net())),
             NetCsv::header() + "1,K5ABC,JOE,MOBILE,2026-12-15 19:01:05,yes\r\n");
}

void NetJournalTest::orderlyEndLeavesNothingToRestore()
{
    Fixture f;
    auto journal = f.journal();
    journal->begin();
    f.runNet(*journal);
    journal->close();
    const QByteArray closed = contents(f.journalPath());
    QVERIFY(f.onDisk().closed);
    // Nothing is recorded after the end.
    journal->recordUnknown(QStringLiteral("W5LATE"));
    journal.reset();
    QCOMPARE(contents(f.journalPath()), closed);

    auto next = f.journal();
    next->begin();
    QVERIFY(!next->hasPendingRestore());
    QVERIFY(next->startupReading().closed);
    // The next net's journal replaces the closed one.
    QVERIFY(next->waitUntilDurable(DiskWaitMs));
    QCOMPARE(f.onDisk().records, 1);
    QCOMPARE(journalFiles(f.folder), QStringList{NetJournal::fileName()});
}

void NetJournalTest::savedLogLeavesNothingToRestore()
{
    Fixture f;
    auto journal = f.journal();
    journal->begin();
    f.runNet(*journal);
    journal->recordLogSaved();
    journal.reset();
    auto afterSave = f.journal();
    afterSave->begin();
    QVERIFY(!afterSave->hasPendingRestore());
    f.runNet(*afterSave);
    afterSave->recordLogSaved();
    afterSave->recordUnknown(QStringLiteral("W5MORE"));
    afterSave.reset();

    // The net went on after its log was saved: that part is offered.
    auto next = f.journal();
    next->begin();
    QVERIFY(next->hasPendingRestore());
    QCOMPARE(next->startupReading().net.unknownCalls, QStringList({QStringLiteral("N0NE"), QStringLiteral("W5MORE")}));
}

void NetJournalTest::acceptedNetGoesOn()
{
    Fixture f;
    auto crashed = f.journal();
    crashed->begin();
    f.runNet(*crashed);
    QVERIFY(crashed->waitUntilDurable(DiskWaitMs));
    const JournalNet before = crashed->net();
    crashed.reset();

    f.clock.time = at(30);
    auto journal = f.journal();
    journal->begin();
    QVERIFY(journal->hasPendingRestore());
    const JournalReading &offered = journal->startupReading();
    QCOMPARE(offered.net.startedAt, at(0));
    QCOMPARE(offered.net.lastCheckinAt, at(3));
    QCOMPARE(offered.net.checkinsFigure(), 2);
    // The start-up check-in of the net control waits in memory; the old journal is untouched.
    const QByteArray old = contents(f.journalPath());
    journal->recordCheckin(40, QStringLiteral("W5NC"), {}, {});
    QCOMPARE(contents(f.journalPath()), old);

    const JournalNet restored = journal->acceptRestore();
    QVERIFY(restored == before);
    QVERIFY(journal->net() == before);
    QVERIFY(!journal->hasPendingRestore());
    f.clock.time = at(31);
    journal->recordCheckin(7, QStringLiteral("W5XYZ"), QStringLiteral("ANN"), QStringLiteral("AUSTIN"));
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));

    // The journal goes on from the old records: the net control's start-up entry is gone.
    const JournalReading reading = f.onDisk();
    QVERIFY(reading.net == journal->net());
    QCOMPARE(reading.net.startedAt, at(0));
    QCOMPARE(reading.net.stations.size(), 3);
    QCOMPARE(reading.net.stations.last().checkedInAt, at(31));
    QVERIFY(!reading.net.isCheckedIn(40));
    QVERIFY(contents(f.journalPath()).startsWith(old));
    QCOMPARE(journalFiles(f.folder), QStringList{NetJournal::fileName()});
}

void NetJournalTest::declinedNetIsSetAside()
{
    Fixture f;
    auto crashed = f.journal();
    crashed->begin();
    f.runNet(*crashed);
    crashed.reset();
    const QByteArray old = contents(f.journalPath());

    f.clock.time = at(30);
    auto journal = f.journal();
    journal->begin();
    journal->recordCheckin(40, QStringLiteral("W5NC"), {}, {});
    const QString aside = journal->declineRestore();
    QCOMPARE(QFileInfo(aside).fileName(), QStringLiteral("interrupted-20261215-190000.journal"));
    QCOMPARE(contents(aside), old);

    // This run's journal holds this run's net only.
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    const JournalReading reading = f.onDisk();
    QCOMPARE(reading.net.startedAt, at(30));
    QCOMPARE(reading.net.checkedInRecords(), QList<int>{40});
    QVERIFY(reading.net == journal->net());
    journal.reset();

    // A second interrupted net of the same start gets a name of its own.
    writeFile(f.journalPath(), old);
    auto again = f.journal();
    again->begin();
    QCOMPARE(QFileInfo(again->declineRestore()).fileName(), QStringLiteral("interrupted-20261215-190000-2.journal"));
    QCOMPARE(contents(aside), old);
}

void NetJournalTest::pendingNetSurvivesAnotherEnd()
{
    Fixture f;
    auto crashed = f.journal();
    crashed->begin();
    f.runNet(*crashed);
    crashed.reset();
    const QByteArray old = contents(f.journalPath());

    // The program ends in order before the question was answered.
    auto unanswered = f.journal();
    unanswered->begin();
    unanswered->recordUnknown(QStringLiteral("W5NEW"));
    unanswered->close();
    unanswered.reset();
    QCOMPARE(contents(f.journalPath()), old);

    auto next = f.journal();
    next->begin();
    QVERIFY(next->hasPendingRestore());
}

void NetJournalTest::tornJournalIsRestoredAndKept()
{
    Fixture f;
    const QList<JournalEvent> events = everyKind();
    const QByteArray whole = journalOf(events);
    const QByteArray torn = whole.first(whole.size() - 3);
    QDir().mkpath(f.folder);
    writeFile(f.journalPath(), torn);

    auto journal = f.journal();
    journal->begin();
    QVERIFY(journal->hasPendingRestore());
    QCOMPARE(journal->startupReading().dropped.size(), 1);
    const JournalNet restored = journal->acceptRestore();
    QVERIFY(restored == replay(events.first(events.size() - 1)));

    // The damaged file is kept for the operator; the journal goes on from its whole part.
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    const QStringList files = journalFiles(f.folder);
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.first(), QStringLiteral("damaged-20261215-190000.journal"));
    QCOMPARE(contents(QDir(f.folder).filePath(files.first())), torn);
    const JournalReading reading = f.onDisk();
    QVERIFY(reading.dropped.isEmpty());
    QVERIFY(reading.net == restored);
}

void NetJournalTest::unreadableFileIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QByteArray later = journalOf({start(), checkin(3, QStringLiteral("K5ABC"))});
    later[8] = char(JournalFormat::Version + 1);
    QTest::newRow("text") << QByteArray("not a journal\n") << false;
    QTest::newRow("later version") << later << false;
    QTest::newRow("folder") << QByteArray() << true;
}

void NetJournalTest::unreadableFileIsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    Fixture f;
    QDir().mkpath(f.folder);
    if (folder)
        QDir().mkpath(f.journalPath());
    else
        writeFile(f.journalPath(), bytes);
    auto journal = f.journal();
    journal->begin();
    QVERIFY(!journal->hasPendingRestore());
    QVERIFY(journal->startupReading().kind != JournalReading::Kind::Journal);
    QCOMPARE(journal->startupReading().dropped.size(), 1);
    const QString aside = QDir(f.folder).filePath(QStringLiteral("unreadable-20261215-190000.journal"));
    if (folder)
        QVERIFY(QFileInfo(aside).isDir());
    else
        QCOMPARE(contents(aside), bytes);
    f.runNet(*journal);
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    QCOMPARE(f.onDisk().records, 8);
}

void NetJournalTest::unwritableFolderIsToldOnce_data()
{
    QTest::addColumn<QString>("blocker");
    // A file where the folder should be, and a folder where the new journal is made.
    QTest::newRow("folder cannot be made") << QStringLiteral("state");
    QTest::newRow("journal cannot be made") << QStringLiteral("state/kestrelo-net/net.journal.new/");
}

void NetJournalTest::unwritableFolderIsToldOnce()
{
    QFETCH(QString, blocker);
    Fixture f;
    const QString blockerPath = f.dir.filePath(blocker);
    if (blocker.endsWith(u'/'))
        QVERIFY(QDir().mkpath(blockerPath));
    else
        writeFile(blockerPath, "in the way");

    auto journal = f.journal();
    QSignalSpy lost(journal.get(), &NetJournal::protectionLost);
    journal->begin();
    f.runNet(*journal);
    QTRY_COMPARE(lost.count(), 1);
    journal->recordUnknown(QStringLiteral("W5MORE"));
    journal->recordCheckin(20, QStringLiteral("W5LAST"), {}, {});
    QTest::qWait(50);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!journal->isProtected());
    QCOMPARE(journal->failureReason(), lost.first().first().toString());
    QVERIFY(!journal->waitUntilDurable(10));
    // The net goes on in memory, for the export.
    QCOMPARE(journal->net().unknownCalls.size(), 2);
    journal->close();
}
