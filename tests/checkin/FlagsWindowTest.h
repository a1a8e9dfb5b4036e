/*
 * Declares the flag tests as Qt Test private slots. Each _data slot feeds rows to the slot of the
 * same name without the suffix.
 */
#pragma once

#include <QObject>

class FlagsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void typedFlagsShowBesideTheLine();
    void refusedFlagsKeepTheEntry_data();
    void refusedFlagsKeepTheEntry();
    void callsWithASlash_data();
    void callsWithASlash();
    void flagKeysActOnTheLastEntryOrTheSelectedLine();
    void everyKeyIsGivenOnce();
    void relayKeyTakesTheCallInTheBox();
    void checkinsAfterTheLastCallAreLate();
    void flagsFollowRemovedLines();
};
