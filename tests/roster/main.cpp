/*
 * Creates the single QApplication that the widget tests need, then hands all three test classes to
 * runTests.
 */
#include "CallSignTest.h"
#include "MemberFileTest.h"
#include "NearMatchTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<CallSignTest, MemberFileTest, NearMatchTest>(argc, argv);
}
