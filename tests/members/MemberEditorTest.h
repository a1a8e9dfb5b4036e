/*
 * Declares the member editor's QtTest slots, run through main.cpp's runTests. Each slot with a
 * _data twin is run once for every row that twin adds. The slots cover adding, editing,
 * cancelling, the rules for the call box, and refusing invalid or space-holding calls.
 */
#pragma once

#include <QObject>

class MemberEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void addStoresMember_data();
    void addStoresMember();
    void addOfExistingCall_data();
    void addOfExistingCall();
    void addWithoutDigitIsRefused();
    void spacesAroundNewCallAreNotStored();
    void secondAddKeepsTheCall();
    void addToFullFileIsRefused();
    void saveAfterFailedAddTriesAgain_data();
    void saveAfterFailedAddTriesAgain();
    void editOfThirdStation();
    void cancelAfterAdd();
    void emptyCallIsNeverWritten_data();
    void emptyCallIsNeverWritten();
    void boxesFilterKeys_data();
    void boxesFilterKeys();
    void enterUpperCasesTheBox();
    void invalidCallIsRefusedOnLeavingTheBox();
    void menuAndWindowSwitchesKeepTheBoxes();
    void controlsSayWhatTheyAre();
    void everyWayInKeepsTheBoxRule_data();
    void everyWayInKeepsTheBoxRule();
    void callWithSpaceInsideIsRefused();
    void editOfUnknownCallIsShownOverIdAlert();
};
