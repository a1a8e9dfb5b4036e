/*
 * Creates the one QApplication that every widget test needs, then passes the command line to
 * runTests along with the six appearance test classes.
 */
#include "FontSizeRulesTest.h"
#include "MainWindowGeometryTest.h"
#include "OptionsMenuTest.h"
#include "PreambleFileTest.h"
#include "PreamblePanelTest.h"
#include "RtfReaderTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<OptionsMenuTest, MainWindowGeometryTest, FontSizeRulesTest, RtfReaderTest, PreambleFileTest,
                    PreamblePanelTest>(argc, argv);
}
