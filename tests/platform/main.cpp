/*
 * Creates the QApplication that the widget and dialog tests need, then passes the command line to
 * runTests with the test classes as template arguments. Its result becomes the exit status.
 */
#include "CommandLineTest.h"
#include "DataFolderTest.h"
#include "FoldersTest.h"
#include "HomeFolderTest.h"
#include "KeyboardLocksTest.h"
#include "OperatorCapsLockDialogsTest.h"
#include "SettingsStoreTest.h"
#include "SingleInstanceTest.h"
#include "TestHome.h"
#include "WholeFileWriterTest.h"
#include "WindowHoldTest.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The application object has to exist before any test creates a widget.
    QApplication app(argc, argv);
    return runTests<SettingsStoreTest, FoldersTest, DataFolderTest, CommandLineTest, KeyboardLocksTest,
                    HomeFolderTest, SingleInstanceTest, OperatorCapsLockDialogsTest, WholeFileWriterTest,
                    WindowHoldTest>(argc, argv);
}
