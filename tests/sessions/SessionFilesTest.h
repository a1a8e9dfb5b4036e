/*
 * Declares the private slots QtTest runs as tests for saving and opening session logs from the
 * window; each slot ending in _data fills the rows that QFETCH reads in the slot of the same name
 * without that ending.
 */
#pragma once

#include <QObject>

class SessionFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void saveAsProposesTodaysLog();
    void saveWritesOnlyWhatChanged();
    void cancelledSaveAsCancelsSave();
    void controlCharactersLeaveTheChosenName();
    void failedSaveKeepsNetUnsaved_data();
    void failedSaveKeepsNetUnsaved();
    void failedWriteKeepsTheOldLog();
    void openedLogCanBeContinued();
    void openWithUnsavedChanges_data();
    void openWithUnsavedChanges();
    void cancelledOpenKeepsNet();
    void badLogKeepsNet();
    void pipeIsRefusedWithoutWaiting();
    void netControlHeading_data();
    void netControlHeading();
    void logShortOfItsCount();
    void partlyReadLogIsNeverWrittenOver();
};
