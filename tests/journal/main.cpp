/*
 * Runs the journal file, net journal and net CSV tests together under one core application.
 */
#include "JournalFileTest.h"
#include "NetCsvTest.h"
#include "NetJournalTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<JournalFileTest, NetJournalTest, NetCsvTest>(argc, argv);
}
