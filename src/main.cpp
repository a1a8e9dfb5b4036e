#include "app/AppServices.h"
#include "app/Program.h"
#include "platform/Clock.h"
#include "platform/QtClipboard.h"
#include "platform/DataFolder.h"
#include "platform/QtDialogs.h"
#include "platform/QtSounds.h"
#include "platform/SettingsStore.h"
#include "platform/X11KeyboardLocks.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrelo Net"));
    // Start-up shows its dialogs before any window stays open; the main window's end,
    // not the last window closing, ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString dataFolder = shippedDataFolder();
    Folders folders;
    folders.ensureProgramFolder(dataFolder);

    SettingsStore settings;
    QtSounds sounds(dataFolder);
    QtDialogs dialogs;
    SystemClock clock;
    X11KeyboardLocks locks;
    QtClipboard clipboard;

    Program program(AppServices{settings, sounds, dialogs, clock, folders, locks, clipboard});
    QObject::connect(&program, &Program::ended, &app, &QCoreApplication::quit);
    program.start();
    return app.exec();
}
