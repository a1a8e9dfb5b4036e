/*
 * Builds one QApplication, which the widget and print tests need, then hands the command line and
 * the exports test classes to runTests.
 */
#include "AdifReaderTest.h"
#include "AdifTest.h"
#include "Ics309DialogTest.h"
#include "Ics309LogTest.h"
#include "Ics309PdfTest.h"
#include "NetReportTest.h"
#include "NetReportWindowTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<AdifTest, AdifReaderTest, NetReportTest, NetReportWindowTest, Ics309LogTest, Ics309PdfTest,
                    Ics309DialogTest>(argc, argv);
}
