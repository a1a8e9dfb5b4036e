#include "app/AppServices.h"
#include "app/Program.h"
#include "history/HeldNets.h"
#include "history/HistoryService.h"
#include "history/HistorySettings.h"
#include "platform/Clock.h"
#include "platform/QtClipboard.h"
#include "platform/DataFolder.h"
#include "platform/DisplayCheck.h"
#include "platform/FileSizeSignal.h"
#include "platform/HomeFolder.h"
#include "platform/OperatorCapsLockDialogs.h"
#include "platform/QtDialogs.h"
#include "platform/QtSounds.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/ThreadEnd.h"
#include "platform/X11KeyboardLocks.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Roster for the net control station of an amateur-radio club's weekly net."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("history"),
        QStringLiteral("Keep the net history for this run in <where>: sqlite:PATH, or a PostgreSQL address "
                       "postgresql://user@host:5432/database (a password comes from ~/.pgpass or PGPASSFILE)."),
        QStringLiteral("where")));
}

// --help and --version are answered before the window system is touched, so scripts and
// packaging checks can call them on a machine without a display; they print and exit.
void answerTextOptions(int argc, char *argv[])
{
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Options of the window system (-platform, -display ...) are unknown here: parse()
    // notes them without failing and leaves them to QApplication, which takes them out.
    parser.parse(probe.arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The program from its single-instance lock to the main window's end; the lock is
// released and every service ended when it returns.
int runProgram(const QCommandLineParser &parser)
{
    // Start-up shows its dialogs before any window stays open; the main window's end,
    // not the last window closing, ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Made before start-up turns Caps Lock on, so the file choosers give the operator's back.
    X11KeyboardLocks locks;
    QtDialogs windowDialogs;
    OperatorCapsLockDialogs dialogs(windowDialogs, locks);
    // Before any file of the operator's is touched: a second start for this home ends here.
    SingleInstance instance(Folders().journalFolder());
    if (const std::optional<int> refused = instance.claimOrRefuse(dialogs))
        return *refused;
    const QString dataFolder = shippedDataFolder();
    reportMissingShippedFiles(dataFolder, dialogs);
    Folders folders;
    folders.ensureProgramFolder(dataFolder);

    SettingsStore settings;
    QtSounds sounds(dataFolder);
    SystemClock clock;
    QtClipboard clipboard;

    HistoryLocation historyLocation = HistorySettings::read(settings);
    if (parser.isSet(QStringLiteral("history"))) {
        QString problem;
        const std::optional<HistoryLocation> chosen = HistoryLocation::fromUri(parser.value(QStringLiteral("history")), &problem);
        if (!chosen) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        historyLocation = *chosen;
    }
    // A net the history has not taken when the program ends waits beside the journal.
    HistoryService history(historyLocation, HeldNets::defaultFolder());

    Program program(AppServices{settings, sounds, dialogs, clock, folders, locks, clipboard, &history});
    QObject::connect(&program, &Program::ended, qApp, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::showRequested, &program, &Program::bringForward);
    program.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file-size limit a save fails and is told, rather than ending the net.
    FileSizeSignal::ignore();
    QCoreApplication::setApplicationName(QStringLiteral("Kestrelo Net"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRELO_VERSION));
    answerTextOptions(argc, argv);
    if (!HomeFolder::settle())
        return 1;
    DisplayCheck display(argumentsOf(argc, argv));
    if (!display.problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(display.problem()));
        return 1;
    }

    QApplication app(argc, argv);
    // Qt holds a connection of its own now, so letting the check's go cannot leave the X server empty.
    display.release();
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);   // an unknown option ends here, with its name on standard error
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRELO_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrelo-net.png")));
    const int code = runProgram(parser);
    // A thread let go at the end (a server or a radio that stopped answering mid-call) may
    // still use what the remaining destructors would free. Every file is closed and the
    // lock released by now, so the program ends here.
    if (ThreadEnd::abandonedCount() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
