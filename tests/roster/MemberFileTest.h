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
    void addRefusedWhenMarkerWouldPassLastRecord();
    void longNameIsCutOnlyInTheFile();
    void textOutsideTheCodePageIsShownAsStored();
    void updateRenameBlankWriteOneRecordInPlace();
    void writeIntoShortFileFillsGapWithBlanks();
    void vanishedFileIsReportedAndRosterUnchanged();
    void unreadableFileRefusesEveryWrite();
};
