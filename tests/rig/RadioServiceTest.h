#pragma once

#include "RigctldServer.h"

#include <QObject>

// The radio service against a real rigctld that drives Hamlib's dummy rig.
class RadioServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsServeWhenNotReadingTheRadio();
    void readingArrivesOnTheOwnersThreadWithoutWaiting();
    void silentRadioIsToldOnceAndTheSettingsServe();
    void radioThatStopsAnsweringKeepsItsLastReading();
    void anotherRigctldStartsAfresh();
    void frozenRigctldHoldsUpNeitherTheCallerNorTheEnd();
    void endsWhileAReadIsUnderWay();

private:
    RigctldServer server_;
};
