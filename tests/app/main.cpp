#include "AppearanceTest.h"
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
    return runTests<StartupTest, NetManagerTest, ProgramEndTest, AppearanceTest, WholeNetTest, SettingsFileTest,
                    SessionCommandsTest>(argc, argv);
}
