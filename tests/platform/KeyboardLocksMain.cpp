// The tests against a real X server (the keyboard locks, the display check); ctest runs
// them under xvfb-run.
#include "DisplayCheckTest.h"
#include "KeyboardLocksTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<X11KeyboardLocksTest, DisplayCheckTest>(argc, argv);
}
