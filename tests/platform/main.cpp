#include "CommandLineTest.h"
#include "DataFolderTest.h"
#include "FoldersTest.h"
#include "KeyboardLocksTest.h"
#include "SettingsStoreTest.h"
#include "TestHome.h"
#include "WholeFileWriterTest.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<SettingsStoreTest, FoldersTest, DataFolderTest, CommandLineTest, KeyboardLocksTest,
                    WholeFileWriterTest>(argc, argv);
}
