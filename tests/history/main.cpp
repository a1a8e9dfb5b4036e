#include "AttendancePeriodTest.h"
#include "RollCallTest.h"
#include "RollCallWindowTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<AttendancePeriodTest, RollCallTest, RollCallWindowTest>(argc, argv);
}
