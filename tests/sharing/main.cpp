#include "SharedNetLinkTest.h"
#include "TestHome.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runTests<SharedNetLinkTest>(argc, argv);
}
