#pragma once

#include <QObject>

// Saving a file whole or not at all: a failure at any system call leaves the old file and
// no new one behind and says why; writes the disk takes in part go on.
class WholeFileWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void failureAtEveryCall();
    void partAndInterruptedWritesGoOn();
    void fileSizeLimitFailsTheWrite();
    void whatIsNoRegularFileIsRefused_data();
    void whatIsNoRegularFileIsRefused();
    void linkFollowedAndPermissionsKept();
    void pdfIsDrawnThenWrittenWhole();
    void pdfFailureKeepsTheOldFile_data();
    void pdfFailureKeepsTheOldFile();
};
