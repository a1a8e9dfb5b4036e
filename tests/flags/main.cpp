/*
 * Runs FlagsTest under a QCoreApplication, with no widgets.
 */
#include "FlagsTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<FlagsTest>(argc, argv);
}
