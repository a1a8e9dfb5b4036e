/*
 * Declares the QtTest slots for RollCall and StationHistory's greeting, each _data slot giving
 * rows to the slot after it.
 */
#pragma once

#include <QObject>

class RollCallTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheStationsList_data();
    void followsTheStationsList();
    void reportsTheRowOfEachChange();
    void resetStartsOver();
    void greeting_data();
    void greeting();
    void secondCheckInTonightIsNotGreeted_data();
    void secondCheckInTonightIsNotGreeted();
};
