/*
 * Runs the three member test classes in one QApplication, which the widgets under test need.
 */
#include "DatabaseDisplayTest.h"
#include "MemberEditorTest.h"
#include "StationCommandsTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<MemberEditorTest, StationCommandsTest, DatabaseDisplayTest>(argc, argv);
}
