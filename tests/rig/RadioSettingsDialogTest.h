#pragma once

#include "RigctldServer.h"

#include <QObject>

// "Radio": the settings it shows and returns, what it refuses, and "Read now" against a
// real rigctld that drives Hamlib's dummy rig.
class RadioSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void typedSettingsComeBackAndAreStored();
    void unchangedDialogGivesTheSettingsBack();
    void badFrequencyIsRefusedNamingTheField_data();
    void badFrequencyIsRefusedNamingTheField();
    void emptyHostIsRefusedWhenReadingTheRadio();
    void readNowTellsTheRadiosReading();
    void readNowTellsWhyTheRadioIsSilent();
};
