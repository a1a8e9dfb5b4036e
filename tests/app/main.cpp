#include "AppearanceTest.h"
#include "FormatCommandsTest.h"
#include "MainMenuTest.h"
#include "MainWindowLayoutTest.h"
#include "NetCsvExportTest.h"
#include "NetHistoryTest.h"
#include "NetExportTest.h"
#include "NetJournalWindowTest.h"
#include "NetManagerTest.h"
#include "ProgramEndTest.h"
#include "SessionCommandsTest.h"
#include "SettingsFileTest.h"
#include "StartupTest.h"
#include "TestHome.h"
#include "WholeNetTest.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As in the program: dialogs closing never end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // Started by the test of a killed run: this process is that run.
    if (const QString home = qEnvironmentVariable(qUtf8Printable(NetJournalWindowTest::childHomeVariable()));
        !home.isEmpty())
        return NetJournalWindowTest::runNetToBeKilled(home);
    return runTests<StartupTest, NetManagerTest, ProgramEndTest, AppearanceTest, WholeNetTest, SettingsFileTest,
                    SessionCommandsTest, MainWindowLayoutTest, MainMenuTest, FormatCommandsTest, NetJournalWindowTest,
                    NetCsvExportTest, NetHistoryTest, NetExportTest>(argc, argv);
}
