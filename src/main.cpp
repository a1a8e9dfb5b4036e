#include "app/AppServices.h"
#include "app/frmMain.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/QtDialogs.h"
#include "platform/QtSounds.h"
#include "platform/SettingsStore.h"
#include "roster/WideCaretLineEdit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrelo Net"));

    const QString dataFolder = shippedDataFolder();
    Folders folders;
    folders.ensureProgramFolder(dataFolder);

    SettingsStore settings;
    QtSounds sounds(dataFolder);
    QtDialogs dialogs;
    SystemClock clock;

    frmMain mainWindow(AppServices{settings, sounds, dialogs, clock, folders});
    mainWindow.Form_Load();
    mainWindow.show();
    mainWindow.TxtChkin->setFocus();
    return app.exec();
}
