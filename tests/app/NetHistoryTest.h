/*
 * Declares six private slots that QTest runs in the order they are declared. Each one builds its
 * own TestHome, history file and window, so no state carries from one to the next.
 */
#pragma once

#include <QObject>

class NetHistoryTest : public QObject
{
    Q_OBJECT
private slots:
    void savedAndEndedNetIsInTheHistory();
    void emptyHistoryOffersTheSessionLogsOnce();
    void greetingsAndRollCallFollowTheNet();
    void unwritableHistoryIsToldWhereItTakesNoKey();
    void theWindowDoesNotWaitForALargeHistory();
    void onlyTheStationHoldingNetControlWritesASharedNet();
};
