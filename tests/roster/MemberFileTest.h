/*
 * Declares the Qt Test class for the member file tests. QTest runs each private slot as a test
 * function. A slot ending in _data fills the rows that the slot of the same name without that
 * suffix fetches, and that slot then runs once per row. The slots take no arguments and run in the
 * order they are declared here.
 */
#pragma once

#include <QObject>

class MemberFileTest : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout();
    void windows1252BothWays();
    void load_data();
    void load();
    void absentFileStartsClosedAndEmpty();
    void findCallSkipsHolesAndMarker();
    void add_data();
    void add();
    void addRefusedWhenMarkerWouldPassLastRecord_data();
    void addRefusedWhenMarkerWouldPassLastRecord();
    void longNameIsCutOnlyInTheFile();
    void textOutsideTheCodePageIsShownAsStored();
    void updateRenameBlankWriteOneRecordInPlace();
    void writeIntoShortFileFillsGapWithBlanks();
    void vanishedFileIsReportedAndRosterUnchanged();
    void unreadableFileRefusesEveryWrite();
    void failedWriteIsTakenBack_data();
    void failedWriteIsTakenBack();
    void failedTakeBackHoldsFurtherWrites();
    void writeBackReadsNothingAndStaysWhole();
    void newFileIsCreatedWholeOrNotAtAll_data();
    void newFileIsCreatedWholeOrNotAtAll();
    void damagedFileHoldsWrites_data();
    void damagedFileHoldsWrites();
    void damagedFileIsQuestionedAtLoad_data();
    void damagedFileIsQuestionedAtLoad();
    void onlyRegularFileIsRead_data();
    void onlyRegularFileIsRead();
    void statusKeepsQuotedPath();
};
