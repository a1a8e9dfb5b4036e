/*
 * Tests HomeFolder in two ways: directly through choose, fed a HOME value and an optional
 * password-database home, and through settle, which rewrites the process's own HOME. The choose
 * rows are data-driven, and "%1" in a row is replaced at run time with a fresh temporary folder
 * that also holds a plain file. HomeVariable puts HOME back after settle has changed it. The last
 * test starts the built program as nobody, through the ProgramRun environment with HOME removed,
 * and expects it to exit with code 1 and a message naming nobody's home.
 */
#include "HomeFolderTest.h"

#include "ProgramRun.h"
#include "platform/HomeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A path taken not to exist, so no row can find it as a folder.
const QString Missing = QStringLiteral("/nonexistent-kestrelo-home");

// Restores HOME as it was, set or unset.
class HomeVariable
{
public:
    // Both the value and whether HOME is set are kept, because an empty HOME and an unset HOME are
    // separate cases, and the destructor must bring back the right one.
    HomeVariable() : value_(qgetenv("HOME")), wasSet_(qEnvironmentVariableIsSet("HOME")) {}
    ~HomeVariable() { wasSet_ ? qputenv("HOME", value_) : qunsetenv("HOME"); }

private:
    QByteArray value_;
    bool wasSet_;
};

} // namespace

void HomeFolderTest::choose_data()
{
    QTest::addColumn<QString>("homeVariable");
    QTest::addColumn<std::optional<QString>>("accountHome");
    QTest::addColumn<QString>("chosen");    // %1 is an existing folder
    QTest::addColumn<QString>("problem");   // part of the reason, when refused

    // An empty optional means the password database has no entry for the account.
    const std::optional<QString> none;
    // Each row gives the HOME value, the account home, the expected chosen path and text expected
    // within the refusal reason; here HOME is checked first, so the missing account home is never
    // looked at.
    QTest::newRow("HOME set wins") << "%1" << std::optional<QString>(Missing) << "%1" << "";
    QTest::newRow("HOME empty takes the account's") << "" << std::optional<QString>("%1") << "%1" << "";
    QTest::newRow("no entry in the password database") << "" << none << "" << "password database has no home";
    QTest::newRow("empty account home") << "" << std::optional<QString>("") << "" << "password database has no home";
    QTest::newRow("account home not absolute") << "" << std::optional<QString>("op") << ""
                                              << "\"op\" is not an absolute path";
    QTest::newRow("account home missing") << "" << std::optional<QString>(Missing) << ""
                                          << "\"" + Missing + "\" is not an existing folder";
    QTest::newRow("HOME relative") << "." << std::optional<QString>("%1") << "" << "\".\" is not an absolute path";
    // The file made below turns HOME into an existing path that is not a folder; only the tail of
    // the reason is matched, since the temporary path differs on each run.
    QTest::newRow("HOME a file") << "%1/file" << none << "" << "/file\" is not an existing folder";
}

void HomeFolderTest::choose()
{
    QFETCH(QString, homeVariable);
    QFETCH(std::optional<QString>, accountHome);
    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    // The temporary folder supplies the existing folder for "%1", and the file inside it supplies
    // the non-folder path.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // For example, "%1/file" becomes "<temporary folder>/file"; rows without "%1" pass through
    // unchanged.
    const auto place = [&](const QString &text) { return QString(text).replace(QStringLiteral("%1"), dir.path()); };
    if (accountHome)
        accountHome = place(*accountHome);

    const HomeFolder::Choice choice = HomeFolder::choose(place(homeVariable), accountHome);
    QCOMPARE(choice.path, place(chosen));
    // A choice is expected to be usable exactly when the row names no problem.
    QCOMPARE(choice.usable(), problem.isEmpty());
    // An empty problem column is contained in any text, so for usable rows only the path and
    // usable() are checked here.
    QVERIFY2(choice.problem.contains(place(problem)), qPrintable(choice.problem));
}

void HomeFolderTest::unsetHomeBecomesTheAccountHome()
{
    const std::optional<QString> account = HomeFolder::accountHome();
    // The test can only run where choose accepts the current account's own home with HOME empty.
    if (!account || !HomeFolder::choose(QString(), account).usable())
        QSKIP("this account has no usable home in the password database");
    const HomeVariable restore;
    // Both an unset HOME and an empty HOME must lead settle to write the account home into HOME.
    for (const bool unset : {true, false}) {
        unset ? qunsetenv("HOME") : qputenv("HOME", "");
        QVERIFY(HomeFolder::settle());
        QCOMPARE(qEnvironmentVariable("HOME"), *account);
        // QDir::homePath reads the new HOME and gives it back in cleaned form, so the cleaned
        // account path is what it must equal.
        QCOMPARE(QDir::homePath(), QDir::cleanPath(*account));
    }
}

// HOME unset and an account whose home does not exist: the program must say so and end
// rather than take / for its home. It runs as nobody, which cannot write to / whatever
// happens (as root it would make its program folder there).
void HomeFolderTest::programWithoutAnyHomeRefusesToStart()
{
    const passwd *nobody = getpwnam("nobody");
    // The test is skipped unless it runs as root, nobody exists, and nobody's home is absent.
    if (geteuid() != 0 || !nobody || QFileInfo::exists(QFile::decodeName(nobody->pw_dir)))
        QSKIP("needs root to run the program as nobody, whose home does not exist");
    // The ids are copied out first so the modifier lambda can capture them by value; that lambda
    // runs in the child between fork and exec.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QString nobodyHome = QFile::decodeName(nobody->pw_dir);
    QTemporaryDir scratch;

    QProcess program;
    // An empty home makes ProgramRun remove HOME and put the XDG folders under scratch.
    program.setProcessEnvironment(ProgramRun::environment(QString(), scratch.path()));
    program.setChildProcessModifier([uid, gid] {
        // Never run on as root without a home.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(120);
    });
    program.start(QStringLiteral(KESTRELO_EXECUTABLE), {});
    // A build inside a folder closed to others (mktemp -d makes them so) cannot be run as nobody.
    if (!program.waitForStarted(30000) && program.error() == QProcess::FailedToStart)
        QSKIP(qPrintable(QStringLiteral("nobody cannot run %1: %2").arg(QStringLiteral(KESTRELO_EXECUTABLE), program.errorString())));
    // The run must end within 30 seconds; stderr is read first so that a failure shows what the
    // program printed.
    const bool ended = program.waitForFinished(30000);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(ended, qPrintable(err));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("no home folder")) && err.contains(nobodyHome), qPrintable(err));
}
