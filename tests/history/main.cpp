#include "AttendancePeriodTest.h"
#include "HistoryDatabaseTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<AttendancePeriodTest, SqliteHistoryTest>(argc, argv);
}
