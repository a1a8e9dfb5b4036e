#include "SharedNetLinkTest.h"
#include "SharedNetSessionTest.h"
#include "SharedNetSimulationTest.h"
#include "SharedNetWindowsTest.h"
#include "StationProcess.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A station of a test, run as a program of its own so that it can be killed.
    if (StationProcess::isChild(argc, argv))
        return StationProcess::runChild(QCoreApplication::arguments());
    return runTests<SharedNetSessionTest, SharedNetLinkTest, SharedNetWindowsTest, SharedNetSimulationTest>(argc, argv);
}
