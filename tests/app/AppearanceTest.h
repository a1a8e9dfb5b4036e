/*
 * Qt Test slots for colour text conversion and restoring saved styles; each _data slot fills the
 * rows for the slot named without that suffix.
 */
#pragma once

#include <QObject>

class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void colourValues_data();
    void colourValues();
    void systemColourNamesThePalette();
    void stylesComeBackAtNextStart();
    void firstRunKeepsBuiltInStyles();
    void earlierReleaseStylesReachTheirControls();
    void listSize_data();
    void listSize();
    void storedBackground_data();
    void storedBackground();
    void earlierReleaseDefaultsGiveWayOnce_data();
    void earlierReleaseDefaultsGiveWayOnce();
};
