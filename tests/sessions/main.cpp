/*
 * Builds the QApplication the widget-based tests need, then runs both session test classes.
 */
#include "SessionFilesTest.h"
#include "SessionLogTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<SessionLogTest, SessionFilesTest>(argc, argv);
}
