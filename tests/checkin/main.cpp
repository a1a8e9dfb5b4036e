/*
 * Creates the QApplication that widgets need, then passes the three check-in test classes to
 * runTests.
 */
#include "CallBoxTest.h"
#include "CheckinWindowTest.h"
#include "FlagsWindowTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<CallBoxTest, CheckinWindowTest, FlagsWindowTest>(argc, argv);
}
