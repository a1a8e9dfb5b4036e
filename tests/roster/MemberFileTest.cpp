#include "MemberFileTest.h"

#include "TestHome.h"
#include "roster/Roster.h"
#include "roster/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray rec(const QString &call, const QString &name = {}, const QString &qth = {})
{
    return TestHome::recordBytes(call, name, qth);
}

const QByteArray Marker = rec(QStringLiteral("**EOF*"));
const QByteArray Blank(46, ' ');

QByteArray members(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += rec(QStringLiteral("K%1A").arg(i % 10) + QChar(u'A' + i / 10 % 26) + QChar(u'A' + i / 260), QStringLiteral("N%1").arg(i));
    return bytes;
}

} // namespace

void MemberFileTest::recordLayout()
{
    const QByteArray bytes = rec(QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"));
    QCOMPARE(bytes.size(), 46);
    QCOMPARE(bytes, QByteArray("K5ABC JOE            MOBILE                   "));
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
    QCOMPARE(Windows1252::encode(Windows1252::decode(all)), all);
}

void MemberFileTest::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("endIndex");
    QTest::addColumn<int>("memberCount");

    QTest::newRow("marker first") << Marker << 1 << 0;
    QTest::newRow("three members") << members(3) + Marker << 4 << 3;
    QTest::newRow("hole is not a member") << rec("K5AA") + Blank + rec("K5BB") + Marker << 4 << 2;
    QTest::newRow("records after marker ignored") << rec("K5AA") + Marker + rec("K5BB") << 2 << 1;
    QTest::newRow("400 members, no marker") << members(400) << 401 << 400;
    QTest::newRow("marker past record 400 not seen") << members(400) + Marker << 401 << 400;
    QTest::newRow("empty file") << QByteArray() << 401 << 0;
    QTest::newRow("short file without marker") << members(2) << 401 << 2;
    QTest::newRow("odd length") << members(2) + QByteArray("W5XYZ") << 401 << 3;
    QTest::newRow("bytes that are not text") << QByteArray(46, '\0') + QByteArray(46, '\xff') + Marker << 3 << 2;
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
    QVERIFY(roster.load());
    QCOMPARE(roster.endIndex(), 1);
    QCOMPARE(home.memberBytes(), Marker);
}

void MemberFileTest::findCallSkipsHolesAndMarker()
{
    Roster roster;
    roster.loadFromBytes(rec("K5AA") + Blank + rec("K5BB") + Marker);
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
    QCOMPARE(roster.memberCount(), countBefore + (outcome == int(AddOutcome::Exists) ? 0 : 1));

    // What is in memory is what a fresh load of the file gives.
    Roster reloaded(home.folders().memberFilePath());
    QVERIFY(reloaded.load());
    QCOMPARE(reloaded.memberCount(), roster.memberCount());
    QCOMPARE(reloaded.findCall(call), roster.findCall(call));
}

void MemberFileTest::addRefusedWhenMarkerWouldPassLastRecord()
{
    for (const QByteArray &file : {members(399) + Marker, members(400)}) {
        TestHome home;
        home.writeMemberBytes(file);
        Roster roster(home.folders().memberFilePath());
        QVERIFY(roster.load());
        const AddResult result = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
        QCOMPARE(result.outcome, AddOutcome::Full);
        QCOMPARE(home.memberBytes(), file);
        QCOMPARE(roster.findCall(QStringLiteral("W5NEW")), 0);
    }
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
    roster.updateMember(QStringLiteral("W5TWO"), QStringLiteral("\U0001F600"), QStringLiteral("\u20ac"));

    Roster reloaded(home.folders().memberFilePath());
    QVERIFY(reloaded.load());
    for (int n : {1, 2}) {
        QCOMPARE(roster.slot(n).call, reloaded.slot(n).call);
        QCOMPARE(roster.slot(n).name, reloaded.slot(n).name);
        QCOMPARE(roster.slot(n).qth, reloaded.slot(n).qth);
    }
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

    QCOMPARE(roster.updateMember(QStringLiteral("K5BB"), QStringLiteral("BOB"), QStringLiteral("BILOXI")).slot, 2);
    QCOMPARE(home.memberBytes(), rec("K5AA", "AL", "X") + rec("K5BB", "BOB", "BILOXI") + rec("K5CC", "CY", "Z") + Marker);
    QVERIFY(!roster.updateMember(QStringLiteral("W5NO"), QString(), QString()).found());

    QCOMPARE(roster.renameMember(QStringLiteral("K5CC"), QStringLiteral("W5CC")).slot, 3);
    QCOMPARE(home.record(3), rec("W5CC", "CY", "Z"));

    QVERIFY(roster.blankMember(3).ok());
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
    QCOMPARE(home.memberBytes(), rec("K5AA") + Blank + Marker);
}

void MemberFileTest::vanishedFileIsReportedAndRosterUnchanged()
{
    TestHome home;
    home.writeMemberBytes(rec("K5AA") + Blank + Marker);
    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    QFile::remove(home.folders().memberFilePath());

    const AddResult add = roster.addMember(QStringLiteral("W5NEW"), QString(), QString());
    QCOMPARE(add.outcome, AddOutcome::Failed);
    QVERIFY(add.error.contains(QStringLiteral("DORVA.dat")));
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
    QCOMPARE(roster.addMember(QStringLiteral("W5NEW"), QString(), QString()).outcome, AddOutcome::Failed);
}
