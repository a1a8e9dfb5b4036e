/*
 * Declares the station-command QtTest slots. Each slot with a _data twin is run once for every row
 * that twin adds. All the slots are defined in StationCommandsTest.cpp.
 */
#pragma once

#include <QObject>

class StationCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteSecondOfFour();
    void deleteAsksAboutTheLine_data();
    void deleteAsksAboutTheLine();
    void linesAndMembersStayTogether_data();
    void linesAndMembersStayTogether();
    void changeCallSign();
    void cancelOfChange();
    void newCallOfAnotherMemberIsRefused();
    void emptyCallsAreRefusedInChange_data();
    void emptyCallsAreRefusedInChange();
    void callBoxDuringChangeKeepsHiddenTexts();
    void commandsWithoutMember_data();
    void commandsWithoutMember();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
};
