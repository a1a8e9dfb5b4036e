#include "SharedNetLinkTest.h"
#include "SharedNetSessionTest.h"
#include "SharedNetSimulationTest.h"
#include "SharedNetWindowsTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<SharedNetSessionTest, SharedNetLinkTest, SharedNetWindowsTest, SharedNetSimulationTest>(argc, argv);
}
