/*
 * Declares the check-in window tests as Qt Test private slots. QtTest runs each slot as one test.
 * A slot whose name ends in _data fills the table for the slot of the same name without the
 * suffix, which then runs once per row.
 */
#pragma once

#include <QObject>

class CheckinWindowTest : public QObject
{
    Q_OBJECT

private slots:
    /* Fills the rows that entries() reads with QFETCH, one run per row. */
    void entries_data();
    void entries();
    void listedMemberRecordIsWrittenBackUnchanged();
    void failedWriteBackIsReported();
    void netControlChecksInFirst();
    void noNetControlGivesOneInvalidEntry();
    void unknownCallFlashesSearchResults();
    void windowFlashCanBeDisabled();
    void newestFourLinesStayInView();
    void statusStaysHiddenDuringIdAlert();
    void moreThanAHundredCheckins();
    void stationListClicksEnableEditing();
    void rightPressOpensEditMenuWithoutAdd();
    void clearEmptiesSearchResults();
    void powerTallies();
    void membersFigureColours_data();
    void membersFigureColours();
    void unreadableMemberFileIsReported();
    void menuShortcutsWorkInCheckinBox();
    void controlsSayWhatTheyAre();
    void pastedCallLosesSurroundingWhiteSpace_data();
    void pastedCallLosesSurroundingWhiteSpace();
    void longTextNeverWidensTheWindow();
    void figuresSayTheirValues();
    void keyboardReachesTalliesAndStationCommands();
};
