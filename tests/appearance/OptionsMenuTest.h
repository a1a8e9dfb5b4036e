/*
 * Declares the Qt test slots for the options menu; each slot ending in _data feeds table rows to
 * the slot of the same name without that suffix.
 */
#pragma once

#include <QObject>

class OptionsMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void toggleStoresAtOnce_data();
    void toggleStoresAtOnce();
    void restoreFromStoreWithOnlyFirstRunMarker();
    void restoreSetsMarksFromStoredValues();
    void storedDisableAutoInsertKeepsNetControlOut_data();
    void storedDisableAutoInsertKeepsNetControlOut();
    void changeQrzLoginDoesNothing();
    void enterKeyBeep_data();
    void enterKeyBeep();
};
