#include "MonthlyTalliesTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<MonthlyTalliesTest>(argc, argv);
}
