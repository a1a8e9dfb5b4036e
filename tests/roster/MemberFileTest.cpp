/*
 * Tests the Roster class that keeps the member file as fixed 46-byte records, with a marker record
 * ending the list. Each test writes a file through TestHome, loads a Roster over it, runs an add,
 * update, rename, blank or write-back, and compares both the bytes on disk and what the roster
 * holds. FaultyDisk is passed to the Roster as its file factory and makes one chosen write fail or
 * come up short, so the tests can check that the roster takes back partial writes or holds further
 * writes. PipeUnblocker and the odd-file helpers put FIFOs, folders and device links at the file's
 * path.
 */
#include "MemberFileTest.h"

#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "checkin/CheckinDesk.h"
#include "roster/Roster.h"
#include "roster/StatusText.h"
#include "roster/Windows1252.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray rec(const QString &call, const QString &name = {}, const QString &qth = {})
{
    // Returns one 46-byte record: the call in 6 bytes, the name in 15 and the QTH in 25, as
    // recordLayout checks.
    return TestHome::recordBytes(call, name, qth);
}

// The marker is an ordinary record whose call is "**EOF*"; Blank, 46 spaces, is a hole that holds
// no member.
const QByteArray Marker = rec(QStringLiteral("**EOF*"));
const QByteArray Blank(46, ' ');

// Makes calls of the form K, digit, A and two letters: i = 12 gives K2ABA. The first letter comes
// from i / 10 % 26 and the second from i / 260, so all 400 calls are distinct.
QByteArray members(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += rec(QStringLiteral("K%1A").arg(i % 10) + QChar(u'A' + i / 10 % 26) + QChar(u'A' + i / 260), QStringLiteral("N%1").arg(i));
    return bytes;
}

// A disk that fails one write: the failingWrite-th write through any file the roster
// opens (counted from 1; 0 for none) stores only `stored` bytes, or fails outright when
// `stored` is negative. Resizing can be made to fail too. It counts the reads it serves.
class FaultyDisk
{
public:
    // failingWrite is compared with writes, which counts every write since the test last reset it;
    // 0 matches none because the count starts at 1.
    int failingWrite = 0;
    qint64 stored = -1;
    bool resizeFails = false;
    int writes = 0;
    int reads = 0;

    Roster::FileFactory files();
};

class FaultyFile : public QFile
{
public:
    FaultyFile(const QString &path, FaultyDisk &disk) : QFile(path), disk_(disk) {}

    // A failing resize stops the roster from cutting the file back to its old length, which is how
    // failedTakeBackHoldsFurtherWrites leaves a torn file.
    bool resize(qint64 size) override { return !disk_.resizeFails && QFile::resize(size); }

protected:
    qint64 readData(char *data, qint64 length) override
    {
        ++disk_.reads;
        return QFile::readData(data, length);
    }

    qint64 writeData(const char *data, qint64 length) override
    {
        // The counter goes up on every write, passing or not, so exactly one write matches and the
        // writes after it pass again.
        if (++disk_.writes != disk_.failingWrite)
            return QFile::writeData(data, length);
        if (disk_.stored < 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // Storing fewer bytes than asked makes a short write: QFile reports the smaller count to
        // the roster.
        return QFile::writeData(data, qMin(length, disk_.stored));
    }

private:
    FaultyDisk &disk_;
};

Roster::FileFactory FaultyDisk::files()
{
    // The factory keeps a pointer to this disk, so the FaultyDisk must outlive every Roster built
    // with it.
    return [this](const QString &path) { return std::make_unique<FaultyFile>(path, *this); };
}

// While it lives, opens the pipe for writing now and then without waiting for a reader:
// a reader that opened the pipe is let go with an end of file instead of hanging the run.
class PipeUnblocker
{
public:
    // A non-blocking open for writing succeeds only while some reader has the FIFO open, and the
    // close at once gives that reader an end of file. The 20 ms loop runs until std::jthread
    // requests a stop and joins in the destructor.
    explicit PipeUnblocker(const QString &path)
        : thread_([name = path.toLocal8Bit()](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                      ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }

private:
    std::jthread thread_;
};

QString fullPath(const TestHome &home)
{
    // Errors are expected to quote the absolute path with native separators, so the tests look for
    // it in that form.
    return QDir::toNativeSeparators(QFileInfo(home.folders().memberFilePath()).absoluteFilePath());
}

// What the roster holds, slot by slot, to see that a failed write changed none of it.
QStringList contents(const Roster &roster)
{
    QStringList held{QString::number(roster.endIndex()), QString::number(roster.memberCount())};
    // The loop goes one slot past MaxRecords, so a change in the slot after the last record also
    // shows.
    for (int n = 1; n <= Roster::MaxRecords + 1; ++n)
        held.append(roster.slot(n).call + u'|' + roster.slot(n).name + u'|' + roster.slot(n).qth);
    return held;
}

// Runs one writing operation by name; returns why it failed, empty when it wrote.
QString write(Roster &roster, const QString &operation)
{
    // An add that ends as Exists or Full also counts as a failure here, with its error text and a
    // note that nothing was stored.
    if (operation == u"add") {
        const AddResult result = roster.addMember(QStringLiteral("W5NEW"), QStringLiteral("NEWBIE"), QStringLiteral("TOWN"));
        const bool stored = result.outcome == AddOutcome::Added || result.outcome == AddOutcome::Inserted;
        return stored ? QString() : result.error + QStringLiteral(" (not stored)");
    }
    if (operation == u"update")
        return roster.updateMember(QStringLiteral("K5BB"), QStringLiteral("BOB"), QStringLiteral("BILOXI")).error;
    if (operation == u"rename")
        return roster.renameMember(QStringLiteral("K5BB"), QStringLiteral("W5BB")).error;
    if (operation == u"delete")
        return roster.blankMember(1).error;
    // Any other name is the check-in write-back of record 3.
    return roster.writeRecord(3).error;   // "write back"
}

// Puts something that is not a regular file at the path.
void placeOddFile(const QString &kind, const QString &path)
{
    // The device kind is a symbolic link to /dev/null, a character device rather than a regular
    // file.
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
}

void removeOddFile(const QString &kind, const QString &path)
{
    if (kind == u"folder")
        QVERIFY(QDir(path).removeRecursively());
    else
        QVERIFY(QFile::remove(path));
}

} // namespace

void MemberFileTest::recordLayout()
{
    const QByteArray bytes = rec(QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
    QCOMPARE(bytes.size(), 46);
    QCOMPARE(bytes, QByteArray("K5ABC JOE            MOBILE                   "));
    // fromBytes gives the fields back without their space padding.
    const MemberRecord back = MemberRecord::fromBytes(bytes);
    QCOMPARE(back.call, QStringLiteral("K5ABC"));
    QCOMPARE(back.name, QStringLiteral("JOE"));
    QCOMPARE(back.qth, QStringLiteral("MOBILE"));
}

void MemberFileTest::windows1252BothWays()
{
    QCOMPARE(Windows1252::encode(QStringLiteral("MÜNCHEN €")), QByteArray("M\xDCNCHEN \x80"));
    QCOMPARE(Windows1252::decode(QByteArray("\x80\x9F\xE9")), QStringLiteral("€Ÿé"));
    QCOMPARE(Windows1252::encode(QStringLiteral("日本")), QByteArray("??"));
    // Every byte, text or not, comes back as it went in.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Decoding then encoding must give back all 256 bytes, including those that are not text, so a
    // record is stored again byte for byte.
    QCOMPARE(Windows1252::encode(Windows1252::decode(all)), all);
}

void MemberFileTest::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("endIndex");
    QTest::addColumn<int>("memberCount");

    // endIndex is the slot that holds the marker, so a file with only the marker gives 1. Without
    // a marker it is 401, one past the last of 400 records.
    QTest::newRow("marker first") << Marker << 1 << 0;
    QTest::newRow("three members") << members(3) + Marker << 4 << 3;
    // A hole is counted in endIndex but not in memberCount.
    QTest::newRow("hole is not a member") << rec("K5AA") + Blank + rec("K5BB") + Marker << 4 << 2;
    QTest::newRow("records after marker ignored") << rec("K5AA") + Marker + rec("K5BB") << 2 << 1;
    QTest::newRow("400 members, no marker") << members(400) << 401 << 400;
    QTest::newRow("marker past record 400 not seen") << members(400) + Marker << 401 << 400;
    QTest::newRow("empty file holds only the marker") << QByteArray() << 1 << 0;
    QTest::newRow("short file without marker") << members(2) << 401 << 2;
    // A 5-byte tail still counts as a record and a member, so the count is 3.
    QTest::newRow("odd length") << members(2) + QByteArray("W5XYZ") << 401 << 3;
    // Records of NUL or 0xFF bytes are counted as members, since only blanks and the marker are
    // left out.
    QTest::newRow("bytes that are not text") << QByteArray(46, '\0') + QByteArray(46, '\xff') + Marker << 3 << 2;
    // The marker is matched on the call field alone; the rest of its record may hold anything.
    QTest::newRow("marker with junk after the call") << QByteArray("**EOF*") + QByteArray(40, 'x') << 1 << 0;
}

void MemberFileTest::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, endIndex);
    QFETCH(int, memberCount);

    TestHome home;
    home.writeMemberBytes(file);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    QCOMPARE(roster.endIndex(), endIndex);
    QCOMPARE(roster.memberCount(), memberCount);
    QCOMPARE(home.memberBytes(), file);   // loading never writes
}

void MemberFileTest::absentFileStartsClosedAndEmpty()
{
    TestHome home;
    Roster roster(home.folders().memberFilePath());
    // An absent file is created holding only the marker, and the load succeeds.
    QVERIFY(roster.load());
    QCOMPARE(roster.endIndex(), 1);
    QCOMPARE(home.memberBytes(), Marker);
}

void MemberFileTest::findCallSkipsHolesAndMarker()
{
    Roster roster;
    roster.loadFromBytes(rec("K5AA") + Blank + rec("K5BB") + Marker);
    // findCall returns the slot number, or 0 when nothing matches. The match is exact and
    // case-sensitive, and neither an empty call nor the marker's call ever matches.
    QCOMPARE(roster.findCall(QStringLiteral("K5BB")), 3);
    QCOMPARE(roster.findCall(QStringLiteral("k5bb")), 0);
    QCOMPARE(roster.findCall(QString()), 0);
    QCOMPARE(roster.findCall(QStringLiteral("**EOF*")), 0);
}

void MemberFileTest::add_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("after");

    const QByteArray newbie = rec("W5NEW", "NEWBIE", "TOWN");
    // Added appends the member at the marker's slot and moves the marker one slot down. Inserted
    // reuses the first hole. Exists returns the slot of the member already listed and leaves the
    // file alone.
    QTest::newRow("first member of an empty list")
        << Marker << "W5NEW" << int(AddOutcome::Added) << 1 << newbie + Marker;
    QTest::newRow("fills the first hole")
        << rec("K5AA") + Blank + rec("K5BB") + Blank + Marker
        << "W5NEW" << int(AddOutcome::Inserted) << 2 << rec("K5AA") + newbie + rec("K5BB") + Blank + Marker;
    QTest::newRow("existing call")
        << rec("K5AA") + Marker << "K5AA" << int(AddOutcome::Exists) << 1 << rec("K5AA") + Marker;
    QTest::newRow("existing call after a hole is still found")
        << rec("K5AA") + Blank + rec("W5NEW") + Marker << "W5NEW" << int(AddOutcome::Exists) << 3
        << rec("K5AA") + Blank + rec("W5NEW") + Marker;
    QTest::newRow("empty file takes the member and the marker")
        << QByteArray() << "W5NEW" << int(AddOutcome::Added) << 1 << newbie + Marker;
    // With no marker the end index is 401, so slot 2 is a hole past the file's end and is filled
    // without writing a marker.
    QTest::newRow("file without marker fills a hole past its end")
        << rec("K5AA") << "W5NEW" << int(AddOutcome::Inserted) << 2 << rec("K5AA") + newbie;
}

void MemberFileTest::add()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, call);
    QFETCH(int, outcome);
    QFETCH(int, slot);
    QFETCH(QByteArray, after);

    TestHome home;
    home.writeMemberBytes(before);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    const int countBefore = roster.memberCount();
    const AddResult result = roster.addMember(call, QStringLiteral("NEWBIE"), QStringLiteral("TOWN"));
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.slot, slot);
    QCOMPARE(home.memberBytes(), after);
    // The count grows by one for Added and Inserted and stays the same for Exists.
    QCOMPARE(roster.memberCount(), countBefore + (outcome == int(AddOutcome::Exists) ? 0 : 1));

    // What is in memory is what a fresh load of the file gives.
    Roster reloaded(home.folders().memberFilePath());
    QVERIFY(reloaded.load());
    QCOMPARE(reloaded.memberCount(), roster.memberCount());
    QCOMPARE(reloaded.findCall(call), roster.findCall(call));
}

void MemberFileTest::addRefusedWhenMarkerWouldPassLastRecord_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("status");

    QTest::newRow("399 members and the marker")
        << members(399) + Marker << "\r\nMEMBER FILE FULL (399 MEMBERS): DELETE A MEMBER BEFORE ADDING W5NEW";
    QTest::newRow("400 members, no marker")
        << members(400) << "\r\nMEMBER FILE FULL (400 MEMBERS): DELETE A MEMBER BEFORE ADDING W5NEW";
}

void MemberFileTest::addRefusedWhenMarkerWouldPassLastRecord()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, status);

    TestHome home;
    home.writeMemberBytes(file);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    const AddResult result = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
    QCOMPARE(result.outcome, AddOutcome::Full);
    QCOMPARE(home.memberBytes(), file);
    QCOMPARE(roster.findCall(QStringLiteral("W5NEW")), 0);
    // The refusal counts the members beside the MEMBERS figure, which shows memberCount.
    QCOMPARE(StatusText::addOutcome(result, QStringLiteral("W5NEW")), status);
}

void MemberFileTest::longNameIsCutOnlyInTheFile()
{
    TestHome home;
    home.writeMemberBytes(Marker);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    roster.addMember(QStringLiteral("W5NEW"), name, QStringLiteral("TOWN"));
    QCOMPARE(roster.slot(1).name, name);
    // The file keeps the first 15 characters of the name, at bytes 6 to 20 of the record, while
    // the roster in memory keeps the whole name until the next load.
    QCOMPARE(home.record(1).mid(6, 15), QByteArray("ABCDEFGHIJKLMNO"));
}

void MemberFileTest::textOutsideTheCodePageIsShownAsStored()
{
    TestHome home;
    home.writeMemberBytes(Marker);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    roster.addMember(QStringLiteral("W5NEW"), QStringLiteral("Zo\u00eb \u0141ukasz"), QStringLiteral("K\u0131rk"));
    roster.addMember(QStringLiteral("W5TWO"), QStringLiteral("AL"), QStringLiteral("X"));
    // The emoji is outside Windows-1252, but the euro sign is inside it.
    roster.updateMember(QStringLiteral("W5TWO"), QStringLiteral("\U0001F600"), QStringLiteral("\u20ac"));

    Roster reloaded(home.folders().memberFilePath());
    QVERIFY(reloaded.load());
    for (int n : {1, 2}) {
        QCOMPARE(roster.slot(n).call, reloaded.slot(n).call);
        QCOMPARE(roster.slot(n).name, reloaded.slot(n).name);
        QCOMPARE(roster.slot(n).qth, reloaded.slot(n).qth);
    }
    // Unlike the long name, a character outside the code page is replaced with '?' in memory as
    // well, so the roster agrees with a fresh load of the file.
    QCOMPARE(roster.slot(1).name, QStringLiteral("Zo\u00eb ?ukasz"));
    QCOMPARE(roster.slot(2).qth, QStringLiteral("\u20ac"));   // the euro sign is in the code page
}

void MemberFileTest::updateRenameBlankWriteOneRecordInPlace()
{
    TestHome home;
    const QByteArray file = rec("K5AA", "AL", "X") + rec("K5BB", "BO", "Y") + rec("K5CC", "CY", "Z") + Marker;
    home.writeMemberBytes(file);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());

    // Update returns the slot it wrote, and only that record changes on disk.
    QCOMPARE(roster.updateMember(QStringLiteral("K5BB"), QStringLiteral("BOB"), QStringLiteral("BILOXI")).slot, 2);
    QCOMPARE(home.memberBytes(), rec("K5AA", "AL", "X") + rec("K5BB", "BOB", "BILOXI") + rec("K5CC", "CY", "Z") + Marker);
    QVERIFY(!roster.updateMember(QStringLiteral("W5NO"), QString(), QString()).found());

    QCOMPARE(roster.renameMember(QStringLiteral("K5CC"), QStringLiteral("W5CC")).slot, 3);
    QCOMPARE(home.record(3), rec("W5CC", "CY", "Z"));

    QVERIFY(roster.blankMember(3).ok());
    // Blanking overwrites the record with spaces in place, so the file keeps its length and the
    // member count drops by one.
    QCOMPARE(home.memberBytes().size(), file.size());
    QCOMPARE(home.record(3), Blank);
    QCOMPARE(roster.memberCount(), 2);
    QVERIFY(!roster.blankMember(3).found());   // a hole is not blanked twice
    QCOMPARE(roster.memberCount(), 2);
}

void MemberFileTest::writeIntoShortFileFillsGapWithBlanks()
{
    TestHome home;
    home.writeMemberBytes(rec("K5AA") + Blank + Marker);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    // Cut the file short behind the program's back: the marker is gone on disk.
    QFile::resize(home.folders().memberFilePath(), 46);
    QVERIFY(roster.writeRecord(3).ok());
    // Writing slot 3 past the cut end fills slot 2 with a blank and puts the marker back at slot
    // 3, which brings back the original 138 bytes.
    QCOMPARE(home.memberBytes(), rec("K5AA") + Blank + Marker);
}

void MemberFileTest::vanishedFileIsReportedAndRosterUnchanged()
{
    TestHome home;
    home.writeMemberBytes(rec("K5AA") + Blank + Marker);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    QFile::remove(home.folders().memberFilePath());

    // The error quotes the file name and the full path.
    const AddResult add = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
    QCOMPARE(add.outcome, AddOutcome::Failed);
    QVERIFY(add.error.contains(QStringLiteral("DORVA.dat")));
    QVERIFY(add.error.contains(fullPath(home)));
    // memberCount, findCall and the slot fields show that a refused add, update or blank leaves
    // memory as it was.
    QCOMPARE(roster.memberCount(), 1);
    QCOMPARE(roster.findCall(QStringLiteral("W5NEW")), 0);
    QVERIFY(!roster.updateMember(QStringLiteral("K5AA"), QStringLiteral("NEW"), QString()).ok());
    QCOMPARE(roster.slot(1).name, QString());
    QVERIFY(!roster.blankMember(1).ok());
    QCOMPARE(roster.slot(1).call, QStringLiteral("K5AA"));
    QVERIFY(!QFile::exists(home.folders().memberFilePath()));   // not brought back holding one record
}

void MemberFileTest::unreadableFileRefusesEveryWrite()
{
    TestHome home;
    // A folder where the file should be: it can be neither read nor written.
    QDir().mkpath(home.folders().memberFilePath());
    Roster roster(home.folders().memberFilePath());
    QString error;
    QVERIFY(!roster.load(&error));
    QVERIFY(!error.isEmpty());
    // After a failed load every add is refused.
    QCOMPARE(roster.addMember(QStringLiteral("W5NEW"), QString(), QString()).outcome, AddOutcome::Failed);
}

void MemberFileTest::failedWriteIsTakenBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("cutTo");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<qint64>("stored");

    const QByteArray withHole = rec("K5AA", "AL", "X") + Blank + rec("K5BB", "BO", "Y") + Marker;
    const QByteArray noHole = rec("K5AA", "AL", "X") + rec("K5BB", "BO", "Y") + Marker;
    const QByteArray endCut = rec("K5AA") + Blank + Marker;   // cut to its first record after the load
    // An append writes the new marker first, then the member over the old marker.
    QTest::newRow("add into a hole, write fails") << withHole << -1LL << "add" << 1 << -1LL;
    QTest::newRow("add into a hole, 2 bytes stored") << withHole << -1LL << "add" << 1 << 2LL;
    QTest::newRow("append, new marker fails") << noHole << -1LL << "add" << 1 << -1LL;
    QTest::newRow("append, new marker 2 bytes stored") << noHole << -1LL << "add" << 1 << 2LL;
    QTest::newRow("append, new marker 45 bytes stored") << noHole << -1LL << "add" << 1 << 45LL;
    QTest::newRow("append, member fails after the marker") << noHole << -1LL << "add" << 2 << -1LL;
    QTest::newRow("append, member 2 bytes stored") << noHole << -1LL << "add" << 2 << 2LL;
    QTest::newRow("update, 10 bytes stored") << noHole << -1LL << "update" << 1 << 10LL;
    QTest::newRow("rename, 2 bytes stored") << noHole << -1LL << "rename" << 1 << 2LL;
    QTest::newRow("delete, nothing stored") << noHole << -1LL << "delete" << 1 << 0LL;
    // Writing back past a cut end takes two writes: write 1 fills the gap and write 2 is the
    // record itself.
    QTest::newRow("write back past the end, gap short") << endCut << 46LL << "write back" << 1 << 2LL;
    QTest::newRow("write back past the end, record short") << endCut << 46LL << "write back" << 2 << 2LL;
}

void MemberFileTest::failedWriteIsTakenBack()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, cutTo);
    QFETCH(QString, operation);
    QFETCH(int, failingWrite);
    QFETCH(qint64, stored);

    TestHome home;
    home.writeMemberBytes(file);
    FaultyDisk disk;
    Roster roster(home.folders().memberFilePath(), disk.files());
    QVERIFY(roster.load());
    if (cutTo >= 0)
        QVERIFY(QFile::resize(home.folders().memberFilePath(), cutTo));
    const QByteArray before = home.memberBytes();
    const QStringList held = contents(roster);

    // The writes made by the load are cleared, so failingWrite counts only the operation's own
    // writes.
    disk.writes = 0;
    disk.failingWrite = failingWrite;
    disk.stored = stored;
    const QString error = write(roster, operation);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(fullPath(home)), qPrintable(error));
    // A short write's error states how many bytes reached the disk.
    if (stored >= 0)
        QVERIFY2(error.contains(QStringLiteral("only %1 of").arg(stored)), qPrintable(error));
    // After every failure the disk bytes and every slot are as they were, and writes are not held,
    // so the roster must have undone the partial write.
    QCOMPARE(home.memberBytes(), before);
    QCOMPARE(contents(roster), held);
    QVERIFY(!roster.writesHeld());

    // With the disk mended the same operation goes through.
    disk.failingWrite = 0;
    QCOMPARE(write(roster, operation), QString());
    QVERIFY(home.memberBytes() != before);
    // After the repeat succeeds the file is still a whole number of 46-byte records.
    QCOMPARE(home.memberBytes().size() % 46, 0);
}

void MemberFileTest::failedTakeBackHoldsFurtherWrites()
{
    TestHome home;
    const QByteArray file = rec("K5AA") + rec("K5BB") + Marker;
    home.writeMemberBytes(file);
    FaultyDisk disk;
    Roster roster(home.folders().memberFilePath(), disk.files());
    QVERIFY(roster.load());

    disk.failingWrite = 1;
    disk.stored = 2;
    // With resize failing the roster cannot cut off the 2 stray bytes, so it holds all further
    // writes and says the file may be damaged.
    disk.resizeFails = true;
    const QString error = write(roster, QStringLiteral("add"));
    QVERIFY2(error.contains(QStringLiteral("may be damaged")), qPrintable(error));
    QVERIFY(roster.writesHeld());
    const QByteArray torn = home.memberBytes();
    QCOMPARE(torn.size(), file.size() + 2);

    disk.failingWrite = 0;
    disk.resizeFails = false;
    QVERIFY(write(roster, QStringLiteral("update")).contains(QStringLiteral("may be damaged")));
    // A held write-back reports success without writing, while the update before it is refused,
    // and neither touches the torn bytes or memory.
    QVERIFY(roster.writeRecord(1).ok());
    QCOMPARE(home.memberBytes(), torn);
    QCOMPARE(roster.slot(2).name, QString());
}

// The write-back runs at every check-in and repeats the record as the roster holds it,
// which is what stands on disk: it reads nothing first, and one that comes back short
// still leaves the file whole, put back from the roster's own record.
void MemberFileTest::writeBackReadsNothingAndStaysWhole()
{
    TestHome home;
    const QByteArray file = rec("K5AA", "AL", "X") + rec("K5BB", "BO", "Y") + Marker;
    home.writeMemberBytes(file);
    FaultyDisk disk;
    Roster roster(home.folders().memberFilePath(), disk.files());
    QVERIFY(roster.load());

    disk.reads = 0;
    QVERIFY(roster.writeRecord(2).ok());
    // Setting failingWrite to the next count makes the second write-back the short one.
    disk.failingWrite = disk.writes + 1;
    disk.stored = 10;
    const QString error = roster.writeRecord(2).error;
    QVERIFY2(error.contains(QStringLiteral("only 10 of")), qPrintable(error));
    // No reads were served through the roster's files during either write-back.
    QCOMPARE(disk.reads, 0);
    QCOMPARE(home.memberBytes(), file);
    QVERIFY(!roster.writesHeld());
}

void MemberFileTest::newFileIsCreatedWholeOrNotAtAll_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("folderMissing");

    QTest::newRow("write fails") << -1LL << false;
    QTest::newRow("nothing stored") << 0LL << false;
    QTest::newRow("2 bytes stored") << 2LL << false;
    QTest::newRow("45 bytes stored") << 45LL << false;
    QTest::newRow("program folder missing") << -1LL << true;
}

void MemberFileTest::newFileIsCreatedWholeOrNotAtAll()
{
    QFETCH(qint64, stored);
    QFETCH(bool, folderMissing);

    TestHome home;
    FaultyDisk disk;
    if (folderMissing)
        QVERIFY(QDir(home.folders().programFolder()).removeRecursively());
    else
        disk.failingWrite = 1;
    disk.stored = stored;
    Roster roster(home.folders().memberFilePath(), disk.files());
    QString error;
    QVERIFY(!roster.load(&error));
    QVERIFY2(error.contains(fullPath(home)), qPrintable(error));
    // No empty or torn file is left to pass for an empty list at the next start.
    QVERIFY(!QFileInfo::exists(home.folders().memberFilePath()));
    QCOMPARE(roster.addMember(QStringLiteral("W5NEW"), QString(), QString()).outcome, AddOutcome::Failed);

    disk.failingWrite = 0;
    QVERIFY(QDir().mkpath(home.folders().programFolder()));
    QVERIFY(roster.load());
    // Once the folder is back and the disk passes, a new load creates the marker-only file.
    QCOMPARE(home.memberBytes(), Marker);
}

void MemberFileTest::damagedFileHoldsWrites_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("damaged");

    const QByteArray lineBreak("\r\n");
    // Line breaks make each record 48 bytes, so the length is not a multiple of 46 and the roster
    // marks the file damaged.
    QTest::newRow("line break after every record")
        << rec("K5AA") + lineBreak + rec("K5BB") + lineBreak + rec("K5CC") + lineBreak + Marker + lineBreak << true;
    QTest::newRow("marker cut short") << rec("K5AA") + rec("K5BB") + Marker.left(40) << true;
    QTest::newRow("one byte too many") << rec("K5AA") + rec("K5BB") + Marker + "\n" << true;
    QTest::newRow("whole file") << rec("K5AA") + rec("K5BB") + Marker << false;
}

void MemberFileTest::damagedFileHoldsWrites()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, damaged);

    TestHome home;
    home.writeMemberBytes(file);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    QCOMPARE(roster.isDamaged(), damaged);
    // loadedSize is the byte count read at load, whole or not.
    QCOMPARE(roster.loadedSize(), qint64(file.size()));
    QCOMPARE(roster.writesHeld(), damaged);
    // Read as it stands: the first member is found whatever follows it.
    QCOMPARE(roster.findCall(QStringLiteral("K5AA")), 1);

    if (damaged) {
        const AddResult add = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
        QCOMPARE(add.outcome, AddOutcome::Failed);
        QVERIFY2(add.error.contains(QStringLiteral("looks damaged")) && add.error.contains(fullPath(home)), qPrintable(add.error));
        QVERIFY(!roster.updateMember(QStringLiteral("K5AA"), QStringLiteral("AL"), QString()).ok());
        QVERIFY(!roster.blankMember(1).ok());
        QVERIFY(roster.writeRecord(1).ok());   // a check-in's write-back is skipped, not refused
        QCOMPARE(home.memberBytes(), file);
        roster.allowWrites();   // the operator agreed
    }
    QVERIFY(roster.updateMember(QStringLiteral("K5AA"), QStringLiteral("AL"), QString()).ok());
    QCOMPARE(home.record(1), rec("K5AA", "AL"));
    // The update rewrites only the first 46 bytes, and the rest of the damaged file stays byte for
    // byte.
    QCOMPARE(home.memberBytes().mid(46), file.mid(46));
}

void MemberFileTest::damagedFileIsQuestionedAtLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("held");

    const QByteArray lineBreak("\r\n");
    const QByteArray damaged = rec("K5AA") + lineBreak + rec("K5BB") + lineBreak + rec("K5CC") + lineBreak + Marker + lineBreak;
    QTest::newRow("No keeps the file as it is") << damaged << int(Dialogs::Button::No) << true;
    QTest::newRow("Yes lets writes through") << damaged << int(Dialogs::Button::Yes) << false;
    QTest::newRow("whole file, no question") << rec("K5AA") + Marker << -1 << false;
}

void MemberFileTest::damagedFileIsQuestionedAtLoad()
{
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(bool, held);

    TestHome home;
    home.writeMemberBytes(file);
    // The fake dialog gets one scripted answer; -1 marks the row where no question may be asked.
    if (answer >= 0)
        home.dialogs.answers = {Dialogs::Button(answer)};
    MainWindow w(home.services());
    w.menu().disableAutoInsert->setChecked(true);
    w.load();

    if (answer < 0) {
        QVERIFY(home.dialogs.asked.isEmpty());
    } else {
        QCOMPARE(home.dialogs.asked.size(), 1);
        const FakeDialogs::Asked &asked = home.dialogs.asked.first();
        // The question offers Yes and No with No as the default, so simply accepting it keeps the
        // file as it is.
        QCOMPARE(asked.buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(asked.icon, Dialogs::Icon::Exclamation);
        QCOMPARE(asked.defaultButton, Dialogs::Button::No);
        // 4 records of 48 bytes: 192 bytes, between the whole lengths 184 and 230.
        QVERIFY2(asked.text.contains(fullPath(home)), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("192 bytes long")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("184 or 230 bytes")), qPrintable(asked.text));
    }
    Roster &roster = w.session().roster();
    QCOMPARE(roster.writesHeld(), held);

    // Check-ins go on either way, without a word about the held write-back.
    w.checkinDesk().enterCall(QStringLiteral("K5AA"));
    QCOMPARE(w.session().checkinCount(), 1);
    QVERIFY(!MainWindowParts::statusLabel(w)->text().contains(QStringLiteral("MEMBER FILE")));
    QCOMPARE(home.memberBytes(), file);

    const AddOutcome added = roster.addMember(QStringLiteral("W5NEW"), QString(), QString()).outcome;
    QCOMPARE(added == AddOutcome::Failed, held);
    // Only when writes are not held does the add reach the disk and change the bytes.
    QCOMPARE(home.memberBytes() == file, held);
}

void MemberFileTest::onlyRegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "device";
}

void MemberFileTest::onlyRegularFileIsRead()
{
    QFETCH(QString, kind);

    TestHome home;
    const QString path = home.folders().memberFilePath();
    placeOddFile(kind, path);
    // The unblocker starts after the odd file is in place and before the load, so a load that
    // opens the FIFO for reading is released rather than hanging. For a folder or a device link
    // its opens fail or reach the device, which changes nothing.
    const PipeUnblocker unblocker(path);
    Roster roster(path);
    QString error;
    QVERIFY(!roster.load(&error));
    QVERIFY2(error.contains(QStringLiteral("not a regular file")) && error.contains(fullPath(home)), qPrintable(error));
    QCOMPARE(roster.addMember(QStringLiteral("W5NEW"), QString(), QString()).outcome, AddOutcome::Failed);

    // Put in place of the file while the program runs: writes are refused the same way.
    removeOddFile(kind, path);
    home.writeMemberBytes(rec("K5AA") + Marker);
    QVERIFY(roster.load());
    // The file is swapped out while the roster keeps its loaded state, so the check happens at
    // write time and not only at load.
    QVERIFY(QFile::remove(path));
    placeOddFile(kind, path);
    const AddResult add = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
    QCOMPARE(add.outcome, AddOutcome::Failed);
    QVERIFY2(add.error.contains(QStringLiteral("not a regular file")), qPrintable(add.error));
    // The refused add leaves the one loaded member as the whole count.
    QCOMPARE(roster.memberCount(), 1);
}

void MemberFileTest::statusKeepsQuotedPath()
{
    // The message is upper-cased, but the quoted path keeps its case, so the path shown can still
    // be found on disk.
    QCOMPARE(StatusText::fileError(QStringLiteral("Cannot open the member file \"/home/Op/Kestrelo Net/DORVA.dat\": No such file")),
             QStringLiteral("\r\nMEMBER FILE ERROR: CANNOT OPEN THE MEMBER FILE \"/home/Op/Kestrelo Net/DORVA.dat\": NO SUCH FILE"));
}
