/*
 * Declares the single-instance test slots, which Qt Test runs in their declared order.
 */
#pragma once

#include <QObject>

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void secondClaimOnTheSameHomeAsksTheFirst();
    void runningCopyThatDoesNotAnswerIsNamed();
    void lockOfAKilledCopyIsTakenOver();
    void secondStartOfTheProgramLeavesTheHomeAlone();
};
