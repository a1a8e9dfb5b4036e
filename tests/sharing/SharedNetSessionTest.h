#pragma once

#include <QObject>

// How each station builds the shared net from the server's order: crossing entries,
// lines and listings named by what they are, hostile events, the opening of a running
// net, and member changes with their conflicts.
class SharedNetSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void crossingEntriesEndInTheServersOrderAtBoth_data();
    void crossingEntriesEndInTheServersOrderAtBoth();
    void ownEchoChangesNothing();
    void entryWhileJoiningIsKept();
    void hostileEventsAreLeftOutAndToldOnce();
    void entriesAreCheckedAsTypedOnes_data();
    void entriesAreCheckedAsTypedOnes();
    void openingBuildsTheRunningNetAgain();
    void memberChangesFollowTheServersOrder_data();
    void memberChangesFollowTheServersOrder();
    void hostileMemberChangesAreRefused_data();
    void hostileMemberChangesAreRefused();
    void bothEditsOfOneMemberEndAlikeWithTheConflictTold();
    void ownEntriesArePendingUntilTheServerHasThem();
    void entriesSentBeforeACrashCountOnce();
    void anEntryNoServerCouldTakeStaysHere_data();
    void anEntryNoServerCouldTakeStaysHere();
    void ownEntriesBroughtInFollowTheSharedNet();
};
