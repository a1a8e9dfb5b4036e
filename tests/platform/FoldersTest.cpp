/*
 * Tests the Folders paths, the first-start copy of the shipped files and the sounds that play
 * without blocking. Folders built from a given home derive every path from it. Built without one,
 * the journal folder follows XDG_STATE_HOME. ensureProgramFolder copies the shipped member file
 * and preamble into the program folder only when they are absent. The TestHome supplies the
 * scratch home and reads back the member file's bytes.
 */
#include "FoldersTest.h"

#include "TestHome.h"
#include "platform/DataFolder.h"
#include "platform/QtSounds.h"
#include "roster/Roster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

void FoldersTest::foldersUnderHome()
{
    // Every path is a fixed suffix of the home passed in. The two folder paths end in a slash,
    // while the file paths do not.
    const Folders folders(QStringLiteral("/home/op"));
    QCOMPARE(folders.programFolder(), QStringLiteral("/home/op/Kestrelo Net/Version 1/"));
    QCOMPARE(folders.sessionFolder(), QStringLiteral("/home/op/DORVA Net/Sessions/"));
    QCOMPARE(folders.memberFilePath(), QStringLiteral("/home/op/Kestrelo Net/Version 1/DORVA.dat"));
    QCOMPARE(folders.preamblePath(), QStringLiteral("/home/op/Kestrelo Net/Version 1/TNPreamble.rtf"));
}

void FoldersTest::journalFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("folder");
    // "%1" is replaced by the TestHome's path, for rows where the journal folder must fall back to
    // the home.
    QTest::newRow("unset") << QByteArray() << QStringLiteral("%1/.local/state/kestrelo-net/");
    QTest::newRow("absolute") << QByteArray("/var/tmp/state") << QStringLiteral("/var/tmp/state/kestrelo-net/");
    // A relative XDG_STATE_HOME is treated as unset, so the folder falls back to the home's
    // .local/state.
    QTest::newRow("relative is ignored") << QByteArray("state") << QStringLiteral("%1/.local/state/kestrelo-net/");
}

void FoldersTest::journalFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    TestHome home;
    const QByteArray old = qgetenv("XDG_STATE_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    const QString current = Folders().journalFolder();
    // The environment is restored before QCOMPARE, because a failing QCOMPARE returns at once and
    // would otherwise leave the variable changed for later tests.
    wasSet ? qputenv("XDG_STATE_HOME", old) : qunsetenv("XDG_STATE_HOME");
    QCOMPARE(current, folder.contains(u'%') ? folder.arg(home.path()) : folder);
    // A home handed in keeps its state folder inside it, whatever the environment says.
    QCOMPARE(Folders(QStringLiteral("/home/op")).journalFolder(), QStringLiteral("/home/op/.local/state/kestrelo-net/"));
}

void FoldersTest::firstStartInstallsDefaultsOnce()
{
    TestHome home;
    // Removing the program folder simulates a first start.
    QDir(home.folders().programFolder()).removeRecursively();
    QVERIFY(home.folders().ensureProgramFolder(shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR))));

    Roster roster(home.folders().memberFilePath());
    QVERIFY(roster.load());
    // The shipped member file holds a single record, and its 46 bytes match the size of one
    // record.
    QCOMPARE(roster.endIndex(), 1);
    QCOMPARE(home.memberBytes().size(), 46);
    QFile preamble(home.folders().preamblePath());
    QVERIFY(preamble.open(QIODevice::ReadOnly));
    QVERIFY(preamble.readAll().startsWith("{\\rtf1"));

    // The operator's own files are never replaced.
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    QVERIFY(home.folders().ensureProgramFolder(shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR))));
    // The second call keeps the operator's file. It still holds the two written records, 2 × 46 =
    // 92 bytes.
    QCOMPARE(home.memberBytes().size(), 92);
}

void FoldersTest::soundsWithoutAudioDeviceDoNotBlock()
{
    QtSounds sounds(shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR)));
    QElapsedTimer timer;
    timer.start();
    // The list mixes real shipped sounds, a missing name and an absolute path to a folder that
    // does not exist. None of them may hold up the caller.
    for (const QString &name : {Sounds::ding(), Sounds::tada(), QStringLiteral("IDTime.wav"), QStringLiteral("missing.wav"),
                                QStringLiteral("/no/such/folder/ding.wav")})
        sounds.play(name);
    // Lets the event loop run briefly, so any queued playback work happens inside the timed span,
    // which must stay under two seconds.
    QTest::qWait(50);
    QVERIFY(timer.elapsed() < 2000);
}
