#include "AttendancePeriodTest.h"
#include "AttendanceWindowTest.h"
#include "HistoryDatabaseTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<AttendancePeriodTest, SqliteHistoryTest, AttendanceWindowTest>(argc, argv);
}
