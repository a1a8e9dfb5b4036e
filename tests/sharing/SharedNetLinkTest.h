#pragma once

#include "PostgresServer.h"
#include "history/HistoryLocation.h"

#include <QObject>

// Stations linked to shared nets on a real PostgreSQL server of the test's own, a fresh
// database for every test function.
class SharedNetLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyStationGetsTheEventsInTheServersOrder();
    void anEventCommittedLateIsNotMissed();
    void eventsSentWhileTheServerIsAwayArriveOnce();
    void eventsTheServerRefusesWaitUntilItTakesThem();
    void unfitEventsAreNotSent();
    void rowsNoStationWroteAreLeftOutAndTold_data();
    void rowsNoStationWroteAreLeftOutAndTold();
    void openNetsAreListedMostRecentFirst();
    void takingOverIsSeenByEveryStation();
    void refusedJoinsAreTold_data();
    void refusedJoinsAreTold();
    void anEventReachesTheOtherStationQuickly();
    void aFrozenLinkIsToldAndCaughtUpWhenItReturns();
    void aResetMidSendCountsEachEventOnce();
    void theLinkEndsInTimeWhileFrozen();
    void aStationFrozenHoldingTheNetsLockHoldsTheOthersOnlyUntilTheLimit();

private:
    HistoryLocation freshServer();
    // The same database, reached through `proxy`.
    static HistoryLocation through(HistoryLocation server, const class FaultProxy &proxy);

    PostgresServer server_;
    int made_ = 0;
};
