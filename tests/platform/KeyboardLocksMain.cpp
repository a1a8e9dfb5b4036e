// The keyboard lock test against a real X server; ctest runs it under xvfb-run.
#include "KeyboardLocksTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<X11KeyboardLocksTest>(argc, argv);
}
