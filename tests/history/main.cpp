/*
 * Runs every history test class through runTests, after making the QApplication the window tests
 * need. Given only the flag --start-postgres-and-die, it runs
 * PostgresServerTest::startServerAndDie instead: that is the child process PostgresServerTest's
 * cleanup check starts and expects to die.
 */
#include "AttendancePeriodTest.h"
#include "AttendanceTicksTest.h"
#include "AttendanceWindowTest.h"
#include "HistoryDatabaseTest.h"
#include "HistorySettingsTest.h"
#include "PostgresServerTest.h"
#include "RollCallTest.h"
#include "RollCallWindowTest.h"
#include "TestHome.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--start-postgres-and-die") == 0)
        return PostgresServerTest::startServerAndDie();
    return runTests<AttendancePeriodTest, SqliteHistoryTest, PostgresServerTest, PostgresHistoryTest, AttendanceWindowTest,
                    AttendanceTicksTest, RollCallTest, RollCallWindowTest, HistorySettingsTest, HistorySettingsServerTest>(argc, argv);
}
