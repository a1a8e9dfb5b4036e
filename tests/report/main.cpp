/*
 * Creates the QApplication that widgets need, then runs the four report test classes through
 * runTests with the command-line arguments.
 */
#include "MonthlyTalliesTest.h"
#include "ReportEditorTest.h"
#include "ReportTextTest.h"
#include "ReportWindowTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<MonthlyTalliesTest, ReportTextTest, ReportWindowTest, ReportEditorTest>(argc, argv);
}
