/*
 * Declares the identification-timer tests; QtTest runs each x_data slot first to fill the table
 * that x reads with QFETCH.
 */
#pragma once

#include <QObject>

class IdentificationTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void schedule_data();
    void schedule();
    void timersAndBlink();
    void largeLabelOnlyOn1280x960_data();
    void largeLabelOnlyOn1280x960();
    void soundIsLookedForNearTheOperator_data();
    void soundIsLookedForNearTheOperator();
    void statusSetDuringAlertShowsAtItsEnd();
};
