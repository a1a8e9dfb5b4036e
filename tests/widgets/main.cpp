/*
 * Creates the QApplication that widget tests need, then hands the arguments to runTests for
 * FittedTextTest.
 */
#include "FittedTextTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<FittedTextTest>(argc, argv);
}
