/*
 * Runs the radio test classes in one process, in the listed order, after creating the QApplication
 * their widgets need.
 */
#include "RadioServiceTest.h"
#include "RadioSettingsDialogTest.h"
#include "RadioValuesTest.h"
#include "RigSettingsTest.h"
#include "RigctldReaderTest.h"
#include "TestHome.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<RadioValuesTest, RigSettingsTest, RigctldReaderTest, RadioServiceTest, RadioSettingsDialogTest>(argc, argv);
}
