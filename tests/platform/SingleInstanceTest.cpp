#include "SingleInstanceTest.h"

#include "ProgramRun.h"
#include "TestHome.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

using namespace std::chrono_literals;

namespace {

// A later start is another process; here it is another thread, so the first can answer
// it from this thread's event loop while the claim waits.
std::future<SingleInstance::Claim> claimElsewhere(const QString &folder)
{
    return std::async(std::launch::async, [folder] { return SingleInstance(folder).claim(); });
}

// Keeps this thread's event loop going until the later claim is decided (it gives up by itself
// within seconds).
SingleInstance::Claim outcome(std::future<SingleInstance::Claim> &later)
{
    while (later.wait_for(0s) != std::future_status::ready)
        QTest::qWait(20);
    return later.get();
}

// Every entry under folder with its size, times and contents: any change shows.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    const auto describe = [&](const QFileInfo &info) {
        QString line = QDir(folder).relativeFilePath(info.filePath()) + QLatin1Char(' ') + QString::number(info.size())
            + QLatin1Char(' ') + QString::number(info.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch())
            + QLatin1Char(' ') + QString::number(info.fileTime(QFile::FileMetadataChangeTime).toMSecsSinceEpoch());
        QFile file(info.filePath());
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            line += QLatin1Char(' ') + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        entries.append(line);
    };
    describe(QFileInfo(folder));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        describe(it.fileInfo());
    }
    entries.sort();
    return entries;
}

// Asks the program listening in `runtime` to come forward, as a second start does; true
// once it has answered.
bool reachProgram(const QString &runtime, const QString &lockFolder, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(runtime + QLatin1Char('/') + SingleInstance::serverName(lockFolder));
        if (socket.waitForConnected(1000) && socket.waitForReadyRead(5000) && socket.readAll() == "shown\n")
            return true;
        QTest::qWait(100);
    }
    return false;
}

void endRun(QProcess &program)
{
    program.kill();
    program.waitForFinished();
}

} // namespace

void SingleInstanceTest::secondClaimOnTheSameHomeAsksTheFirst()
{
    TestHome home;
    const QString folder = home.folders().journalFolder();
    QVERIFY(!QFileInfo::exists(folder));
    {
        SingleInstance first(folder);
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::Held);
        QVERIFY(QFileInfo::exists(folder + SingleInstance::lockFileName()));

        auto second = claimElsewhere(folder);
        QCOMPARE(outcome(second), SingleInstance::Claim::ShownElsewhere);
        QCOMPARE(shown.size(), 1);

        // Another home is another copy's business.
        TestHome other;
        SingleInstance elsewhere(other.folders().journalFolder());
        QCOMPARE(elsewhere.claim(), SingleInstance::Claim::Held);
        QCOMPARE(shown.size(), 1);
    }
    // The lock goes with the copy that held it.
    QVERIFY(!QFileInfo::exists(folder + SingleInstance::lockFileName()));
    QCOMPARE(SingleInstance(folder).claim(), SingleInstance::Claim::Held);
}

void SingleInstanceTest::runningCopyThatDoesNotAnswerIsNamed()
{
    TestHome home;
    const QString folder = home.folders().journalFolder();
    QVERIFY(QDir().mkpath(folder));
    // A copy that holds the lock but never listens (stuck, or from a release without it).
    QLockFile held(folder + SingleInstance::lockFileName());
    QVERIFY(held.tryLock(0));
    const QStringList before = snapshot(home.path());

    SingleInstance late(folder);
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(late.claimOrRefuse(home.dialogs), std::optional<int>(1));
    QVERIFY(waited.elapsed() < 15000);
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Exclamation);
    QVERIFY2(home.dialogs.asked.first().text.startsWith(QStringLiteral("Kestrelo Net is already running for this home")),
             qPrintable(home.dialogs.asked.first().text));
    QCOMPARE(snapshot(home.path()), before);
}

void SingleInstanceTest::lockOfAKilledCopyIsTakenOver()
{
    TestHome home;
    QTemporaryDir scratch;
    const QString folder = home.path() + QStringLiteral("/.local/state/kestrelo-net/");
    QProcessEnvironment env = ProgramRun::environment(home.path(), scratch.path());
    // Its socket is left where this process looks for it.
    env.insert(QStringLiteral("TMPDIR"), QDir::tempPath());
    QProcess killed;
    killed.setProcessEnvironment(env);
    killed.start(QStringLiteral(KESTRELO_EXECUTABLE), {});
    QVERIFY(killed.waitForStarted());
    QVERIFY(ProgramRun::waitForFile(folder + SingleInstance::lockFileName()));
    QVERIFY(ProgramRun::waitForFile(home.folders().memberFilePath()));
    killed.kill();   // SIGKILL: the lock file stays behind
    QVERIFY(killed.waitForFinished());
    QVERIFY(QFileInfo::exists(folder + SingleInstance::lockFileName()));

    SingleInstance next(folder);
    QSignalSpy shown(&next, &SingleInstance::showRequested);
    QCOMPARE(next.claim(), SingleInstance::Claim::Held);
    auto later = claimElsewhere(folder);
    QCOMPARE(outcome(later), SingleInstance::Claim::ShownElsewhere);
    QCOMPARE(shown.size(), 1);
}

void SingleInstanceTest::secondStartOfTheProgramLeavesTheHomeAlone()
{
    QTemporaryDir home;
    QTemporaryDir scratch;
    const QString lockFolder = home.path() + QStringLiteral("/.local/state/kestrelo-net/");
    const QProcessEnvironment env = ProgramRun::environment(home.path(), scratch.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KESTRELO_EXECUTABLE), {});
    QVERIFY(first.waitForStarted());
    QVERIFY(ProgramRun::waitForFile(lockFolder + SingleInstance::lockFileName()));
    // Answering means its event loop runs: it waits at the user information dialog.
    QVERIFY(reachProgram(scratch.path(), lockFolder, 120000));
    QVERIFY(QFileInfo::exists(home.path() + QStringLiteral("/Kestrelo Net/Version 1/DORVA.dat")));
    const QStringList before = snapshot(home.path());

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer took;
    took.start();
    second.start(QStringLiteral(KESTRELO_EXECUTABLE), {});
    const bool ended = second.waitForFinished(30000);
    const qint64 ms = took.elapsed();
    const QByteArray err = second.readAllStandardError();
    QVERIFY2(ended, err.constData());
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY2(second.exitCode() == 0, err.constData());
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
    QCOMPARE(snapshot(home.path()), before);
    QCOMPARE(first.state(), QProcess::Running);
    endRun(first);
}
