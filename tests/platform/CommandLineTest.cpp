#include "CommandLineTest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The built program itself, run the way a packaging check or a script runs it.
void CommandLineTest::answersAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");   // "offscreen", an X11 display name, or none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("Kestrelo Net " KESTRELO_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << "" << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << "Usage: " << QString();
    QTest::newRow("-h beside a window-system option") << QStringList{"-platform", "xcb", "-h"} << "" << 0
                                                      << "-v, --version" << QString();
    // Only an unknown option needs the window system: its own options are taken out first.
    QTest::newRow("unknown option") << QStringList{"--frequency=3.9"} << "offscreen" << 1 << QString()
                                    << "Unknown option 'frequency'";
    // Without a display the program says so and ends, instead of Qt's abort.
    QTest::newRow("no display") << QStringList{} << "" << 1 << QString()
                                << "No display was found: Kestrelo Net needs a graphical desktop";
    QTest::newRow("a display nobody serves") << QStringList{} << ":97" << 1 << QString()
                                             << "the display \":97\" cannot be reached";
    QTest::newRow("X11 asked for, none there") << QStringList{"-platform", "xcb"} << "" << 1 << QString()
                                               << "No display was found";
}

void CommandLineTest::answersAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (display == QLatin1String("offscreen"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), display);
    else if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRELO_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    // Nothing of the operator's: no program folder, no settings file.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}
