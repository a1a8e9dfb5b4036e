/*
 * Declares the Qt Test slots for the report editor; each slot ending in _data supplies the rows
 * for the test slot of the same name before it.
 */
#pragma once

#include <QObject>

class ReportEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheStore_data();
    void opensFromTheStore();
    void addThenSave();
    void figuresAreWholeNumbersInBounds_data();
    void figuresAreWholeNumbersInBounds();
    void editAndPutBack();
    void putBackReplacesTheEditedEntry();
    void deleteClearsTheStoreAtOnce();
    void deleteAnUnsavedEntry();
    void saveKeepsTheStoreEqualToTheList();
    void sixteenthEntryRefused();
};
