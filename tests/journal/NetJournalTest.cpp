#include "NetJournalTest.h"

#include "FakeClock.h"
#include "FileSizeLimit.h"
#include "JournalSamples.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"
#include "journal/NetCsv.h"
#include "journal/NetJournal.h"
#include "platform/FileSizeSignal.h"
#include "roster/MemberRecord.h"
#include "roster/Windows1252.h"
#include "sessions/SessionLogReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <optional>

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

// The session log whose opened-log record is the largest a journal can hold: as many
// station lines as a record keeps, most of them one character naming a member whose
// fields fill the member file's widths, the rest as long as a log's line may be, in a
// character that takes three bytes as UTF-8 (0x80, the euro sign), within a log's size.
const QString Euro = QStringLiteral("\u20ac");
const JournalStation EuroMember{1, Euro, Euro.repeated(MemberRecord::NameWidth),
                                Euro.repeated(MemberRecord::QthWidth), {}, {}, {}, false};

QByteArray largestLog()
{
    QByteArray bytes = "65535\n12/15/2026\n";
    const QByteArray shortLine = Windows1252::encode(Euro) + '\n';
    const QByteArray longLine = Windows1252::encode(Euro.repeated(SessionLog::MaxLineLength - 1)) + '\n';
    int lines = 0;
    for (; lines < 0xFFFF && bytes.size() + longLine.size() + 2 * (0xFFFF - lines - 1) <= SessionLog::MaxFileSize; ++lines)
        bytes += longLine;
    for (; lines < 0xFFFF; ++lines)
        bytes += shortLine;
    return bytes;
}

// The stations as the window records an opened log: the short lines name the member.
QList<JournalStation> stationsOf(const QStringList &lines)
{
    QList<JournalStation> stations;
    for (const QString &line : lines) {
        JournalStation station = EuroMember;
        if (line != u' ' + Euro) {
            station = JournalStation{0, line.mid(1), {}, {}, {}, {}, {}, false};
        }
        station.line = line;
        stations.append(station);
    }
    return stations;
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
    const JournalStation foreign{0, QStringLiteral("W1AW"), {}, {}, QStringLiteral(" W1AW HIRAM"), {}, {}, false};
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

// A shared net replaces the running net, file and all, or follows it; the station's own
// entries are told through recorded(), the server's never.
void NetJournalTest::sharedNetIsTakenWholeOrAfterwards()
{
    Fixture f;
    auto journal = f.journal();
    QSignalSpy recorded(journal.get(), &NetJournal::recorded);
    journal->begin();
    f.runNet(*journal);
    QCOMPARE(recorded.size(), 7);
    QCOMPARE(recorded.first().first().value<JournalEvent>().call, QStringLiteral("K5ABC"));

    QList<JournalEvent> shared;
    for (const auto &[type, call] : {std::pair(JournalEvent::Start, ""), std::pair(JournalEvent::Checkin, "W1AW"),
                                     std::pair(JournalEvent::Unknown, "N0NE")}) {
        JournalEvent event;
        event.type = type;
        event.time = at(5);
        event.call = QString::fromLatin1(call);
        shared.append(event);
    }
    // A burst of replacements, each with the writer before it still busy: the last stands.
    for (int i = 0; i < 5; ++i) {
        shared[1].time = at(5 + i);
        journal->adopt(shared.first(2), true);
    }
    journal->adopt(shared.mid(2), false);
    recorded.clear();
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    QVERIFY(recorded.isEmpty());
    QCOMPARE(journal->net().stations.size(), 1);
    QCOMPARE(journal->net().unknownCalls, QStringList{"N0NE"});
    QCOMPARE(journal->net().startedAt, at(5));

    const JournalReading reading = f.onDisk();
    QVERIFY(reading.dropped.isEmpty());
    QCOMPARE(reading.records, 3);
    QVERIFY(reading.net == journal->net());
    QCOMPARE(reading.net.stations.first().checkedInAt, at(9));
    QCOMPARE(journalFiles(f.folder), QStringList{NetJournal::fileName()});

    // The station's own entries go on after it, and are told.
    journal->recordCheckin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
    QCOMPARE(recorded.size(), 1);
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    QCOMPARE(f.onDisk().net.stations.size(), 2);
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
             NetCsv::byteOrderMark() + NetCsv::header() + "1,K5ABC,JOE,MOBILE,2026-12-15 19:01:05,yes,no,no,,no,no\r\n");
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

void NetJournalTest::unsavedNetIsKeptButNotOffered()
{
    Fixture f;
    auto journal = f.journal();
    journal->begin();
    f.runNet(*journal);
    f.clock.time = at(50);
    const QString aside = journal->closeUnsaved();
    // Named after the net's start, beside where interrupted nets are kept.
    QCOMPARE(aside, QDir(f.folder).filePath(QStringLiteral("unsaved-20261215-190000.journal")));
    QCOMPARE(journalFiles(f.folder), QStringList{QFileInfo(aside).fileName()});
    const QByteArray kept = contents(aside);
    const JournalReading reading = JournalReader::read(kept);
    QVERIFY(reading.net == journal->net());
    QCOMPARE(reading.net.checkinsFigure(), 2);
    QVERIFY(reading.dropped.isEmpty());

    // Nothing is recorded after the end, and a second end changes nothing.
    journal->recordUnknown(QStringLiteral("W5LATE"));
    QCOMPARE(journal->closeUnsaved(), QString());
    journal->close();
    journal.reset();
    QCOMPARE(contents(aside), kept);

    auto next = f.journal();
    next->begin();
    QVERIFY(!next->hasPendingRestore());
    QVERIFY(next->waitUntilDurable(DiskWaitMs));
    next.reset();
    QCOMPARE(contents(aside), kept);

    // Renamed back by hand, it is offered as any net that did not end in order.
    QVERIFY(QFile::remove(f.journalPath()));
    QVERIFY(QFile::rename(aside, f.journalPath()));
    auto again = f.journal();
    again->begin();
    QVERIFY(again->hasPendingRestore());
    QCOMPARE(again->startupReading().net.checkinsFigure(), 2);
}

namespace {

JournalOutgoing sentEvent(const QString &id, const QString &call)
{
    return {id, QStringLiteral("net"), call, unknown(call).encode()};
}

enum class End { Crash, Close, CloseUnsaved, LogSavedThenCrash, ReplacedThenCrash };

} // namespace

Q_DECLARE_METATYPE(End)

void NetJournalTest::unconfirmedEntriesOutliveEveryEnd_data()
{
    QTest::addColumn<End>("end");
    QTest::newRow("crash") << End::Crash;
    QTest::newRow("orderly end") << End::Close;
    QTest::newRow("end without saving") << End::CloseUnsaved;
    QTest::newRow("saved log, then a crash") << End::LogSavedThenCrash;
    QTest::newRow("the shared net replaced, then a crash") << End::ReplacedThenCrash;
}

// What a shared net's server never confirmed is nowhere else: whichever way the program
// ends, the next start offers the net back with those entries, ids and bodies as sent.
void NetJournalTest::unconfirmedEntriesOutliveEveryEnd()
{
    QFETCH(End, end);
    Fixture f;
    auto journal = f.journal();
    QSignalSpy recorded(journal.get(), &NetJournal::recorded);
    journal->begin();
    f.runNet(*journal);
    recorded.clear();
    journal->recordSharedSent(sentEvent(QStringLiteral("p-1"), QStringLiteral("K5ABC")));
    journal->recordSharedNet(42, QStringLiteral("Monday net"), QStringLiteral("N5LOG/AB12"));
    journal->recordSharedSent(sentEvent(QStringLiteral("p-2"), QStringLiteral("W5XYZ")));
    journal->recordSharedSent(sentEvent(QStringLiteral("p-3"), QStringLiteral("KB5Q")));
    journal->recordSharedConfirmed(QStringLiteral("p-1"));
    journal->recordSharedConfirmed(QStringLiteral("p-9"));   // not this station's: nothing
    QVERIFY(recorded.isEmpty());   // bookkeeping, no entry of the net's

    switch (end) {
    case End::Crash:
        break;
    case End::Close:
        journal->close();
        break;
    case End::CloseUnsaved:
        QVERIFY(journal->closeUnsaved().isEmpty());
        break;
    case End::LogSavedThenCrash:
        journal->recordLogSaved();
        break;
    case End::ReplacedThenCrash: {
        QList<JournalEvent> shared{JournalEvent{JournalEvent::Start, at(5)}, unknown(QStringLiteral("W1AW"), at(6))};
        journal->adopt(shared, true);
        QCOMPARE(journal->net().unknownCalls, QStringList{"W1AW"});
        break;
    }
    }
    QVERIFY(journal->waitUntilDurable(DiskWaitMs) || end == End::Close || end == End::CloseUnsaved);
    journal.reset();

    auto next = f.journal();
    next->begin();
    QVERIFY(next->hasPendingRestore());
    const JournalSharing sharing = next->acceptRestore().sharing;
    QCOMPARE(sharing.netId, qint64(42));
    QCOMPARE(sharing.netName, QStringLiteral("Monday net"));
    QCOMPARE(sharing.station, QStringLiteral("N5LOG/AB12"));
    const QList<JournalOutgoing> expected{sentEvent(QStringLiteral("p-2"), QStringLiteral("W5XYZ")),
                                          sentEvent(QStringLiteral("p-3"), QStringLiteral("KB5Q"))};
    QCOMPARE(sharing.unconfirmed, expected);

    // Once the server has them all, an orderly end leaves nothing to offer.
    next->recordSharedConfirmed(QStringLiteral("p-2"));
    next->recordSharedConfirmed(QStringLiteral("p-3"));
    next->close();
    next.reset();
    auto third = f.journal();
    third->begin();
    QVERIFY(!third->hasPendingRestore());
}

void NetJournalTest::unsavedEndKeepsAPendingNet()
{
    Fixture f;
    auto crashed = f.journal();
    crashed->begin();
    f.runNet(*crashed);
    crashed.reset();
    const QByteArray old = contents(f.journalPath());

    // The last net was not yet settled: it is not this run's to set aside.
    auto unanswered = f.journal();
    unanswered->begin();
    unanswered->recordUnknown(QStringLiteral("W5NEW"));
    QCOMPARE(unanswered->closeUnsaved(), QString());
    unanswered.reset();
    QCOMPARE(journalFiles(f.folder), QStringList{NetJournal::fileName()});
    QCOMPARE(contents(f.journalPath()), old);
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

void NetJournalTest::damagedJournalGoesOnFromItsWholeRecords()
{
    // One flipped bit in the middle of a net: the records after it come back.
    Fixture f;
    const QList<JournalEvent> events = everyKind();
    QByteArray damaged = journalOf(events);
    const qsizetype fourth = recordEnds(events).at(2);
    damaged[fourth + 12] = char(damaged.at(fourth + 12) ^ 0x01);
    QDir().mkpath(f.folder);
    writeFile(f.journalPath(), damaged);

    f.clock.time = at(30);
    auto journal = f.journal();
    journal->begin();
    QVERIFY(journal->hasPendingRestore());
    QCOMPARE(journal->startupReading().dropped,
             QStringList{QStringLiteral("Record 4 is damaged (its checksum does not match); it was left out.")});
    QList<JournalEvent> kept = events;
    kept.removeAt(3);
    QVERIFY(journal->acceptRestore() == replay(kept));

    // The damaged file is kept as it was; the journal goes on from the records read, framed
    // again, and not from the damaged bytes.
    f.clock.time = at(31);
    journal->recordUnknown(QStringLiteral("W5MORE"));
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    QCOMPARE(contents(QDir(f.folder).filePath(QStringLiteral("damaged-20261215-193000.journal"))), damaged);
    QCOMPARE(contents(f.journalPath()), journalOf(kept << unknown(QStringLiteral("W5MORE"), at(31))));
    const JournalReading reading = f.onDisk();
    QVERIFY(reading.dropped.isEmpty());
    QVERIFY(reading.net == journal->net());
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
    // A file where the folder should be; a file-size limit that no journal fits in.
    QTest::newRow("folder cannot be made") << QStringLiteral("state");
    QTest::newRow("journal cannot be written") << QString();
}

void NetJournalTest::unwritableFolderIsToldOnce()
{
    QFETCH(QString, blocker);
    Fixture f;
    std::optional<FileSizeLimit> limit;
    if (blocker.isEmpty()) {
        FileSizeSignal::ignore();   // as at the program's start
        limit.emplace(0);
    } else {
        writeFile(f.dir.filePath(blocker), "in the way");
    }

    auto journal = f.journal();
    QSignalSpy lost(journal.get(), &NetJournal::protectionLost);
    journal->begin();
    f.runNet(*journal);
    QTRY_COMPARE(lost.count(), 1);
    limit.reset();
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

void NetJournalTest::largestNetIsReadBackWhole()
{
    const SessionLogReading log = readSessionLog(largestLog());
    QVERIFY2(log.complete(), qPrintable(log.error));
    const QList<JournalStation> stations = stationsOf(log.log.stations);
    // The record comes near the bound worked out for it, and never past it.
    const qsizetype body = openedLog(stations).encode().size();
    QVERIFY(body > JournalEvent::largestBody() * 8 / 10);
    QVERIFY(body <= JournalEvent::largestBody());

    // Three check-ins, then the log opened again and again until the journal is full.
    Fixture f;
    auto journal = f.journal();
    QSignalSpy lost(journal.get(), &NetJournal::protectionLost);
    journal->begin();
    f.clock.time = at(1);
    journal->recordCheckin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
    journal->recordCheckin(7, QStringLiteral("W5XYZ"), QStringLiteral("ANN"), QStringLiteral("AUSTIN"));
    journal->recordCheckin(12, QStringLiteral("KB5Q"), {}, {});
    JournalNet written;
    int opened = 0;
    for (; opened < 8 && lost.isEmpty(); ++opened) {
        written = journal->net();
        QVERIFY(journal->waitUntilDurable(60000));
        f.clock.time = at(2 + opened);
        journal->recordOpenedLog(stations);
    }
    QCOMPARE(lost.count(), 1);
    QVERIFY(opened >= 3);

    // Everything written reads back whole; the open that did not fit was never written.
    const QByteArray bytes = contents(f.journalPath());
    QVERIFY(bytes.size() <= JournalFormat::MaxJournalSize);
    QVERIFY(bytes.size() + JournalFormat::FrameSize + body > JournalFormat::MaxJournalSize);
    const JournalReading reading = JournalReader::read(bytes);
    QVERIFY2(reading.dropped.isEmpty(), qPrintable(reading.dropped.join(u'\n')));
    QCOMPARE(reading.records, 1 + 3 + opened - 1);
    QVERIFY(reading.net == written);
    QCOMPARE(reading.net.stations.size(), 0xFFFF);
    QCOMPARE(reading.net.stations.last().name, EuroMember.name);
    // The net goes on in memory, for the export.
    QCOMPARE(journal->net().stations, stations);
}

Q_DECLARE_METATYPE(QList<JournalStation>)

void NetJournalTest::oversizedRecordIsRefused_data()
{
    QTest::addColumn<QList<JournalStation>>("stations");
    // The roster keeps a member's fields as typed (the member file cuts them only as it
    // writes them): an opened log naming such members makes a record past any bound.
    const QString longName = QString(30000, u'\u00e9');
    QList<JournalStation> longNames;
    for (int line = 0; line < 300; ++line)
        longNames.append({5, QStringLiteral("K5ABC"), longName, longName, QStringLiteral(" K5ABC"), {}, {}, false});
    QTest::newRow("members with long names") << longNames;
    // A record counts at most 65535 stations; a longer list would be cut short.
    const QList<JournalStation> shortLines(0x10000, JournalStation{0, QStringLiteral("W"), {}, {}, QStringLiteral(" W"), {}, {}, false});
    QTest::newRow("more stations than a record counts") << shortLines;
}

void NetJournalTest::oversizedRecordIsRefused()
{
    QFETCH(QList<JournalStation>, stations);
    Fixture f;
    auto journal = f.journal();
    QSignalSpy lost(journal.get(), &NetJournal::protectionLost);
    journal->begin();
    f.runNet(*journal);
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));
    const QByteArray before = contents(f.journalPath());

    journal->recordOpenedLog(stations);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!journal->isProtected());
    // Nothing after the refused record is written either: a gap would restore a net that never was.
    journal->recordUnknown(QStringLiteral("W5MORE"));
    journal->close();
    QCOMPARE(lost.count(), 1);
    QCOMPARE(contents(f.journalPath()), before);
    QCOMPARE(f.onDisk().records, 8);
    QCOMPARE(journal->net().stations, stations);
}

void NetJournalTest::plantedLinksAreNotFollowed_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::newRow("where the new journal was once made") << QStringLiteral("net.journal.new");
    QTest::newRow("in the journal's place") << QStringLiteral("net.journal");
}

void NetJournalTest::plantedLinksAreNotFollowed()
{
    QFETCH(QString, linkName);
    Fixture f;
    QVERIFY(QDir().mkpath(f.folder));
    const QString victim = f.dir.filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "someone else's file");
    QVERIFY(QFile::link(victim, QDir(f.folder).filePath(linkName)));

    auto journal = f.journal();
    journal->begin();
    f.runNet(*journal);
    QVERIFY(journal->waitUntilDurable(DiskWaitMs));

    QCOMPARE(contents(victim), QByteArray("someone else's file"));
    QVERIFY(!QFileInfo(f.journalPath()).isSymLink());
    QCOMPARE(f.onDisk().records, 8);
    QVERIFY(journal->isProtected());
    journal->close();
}
