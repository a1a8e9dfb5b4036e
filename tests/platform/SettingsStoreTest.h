/*
 * Declares the settings store's test slots for Qt Test, which runs each private slot in the order
 * it is declared here.
 */
#pragma once

#include <QObject>

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void livesInTheUsersConfigFolder();
    void namesMatchWithoutRegardToCase();
    void aNameSpeltTwiceInTheFileIsFoundOnce();
    void writesHeldInMemoryLeaveTheFile();
    void missingReadsEmptyAndRemoveIgnoresMissing();
    void textKeepsCommasAndSpaces();
    void unwritableStoreIsSkipped();
    /* Each row this adds becomes one run of leadingNumber; boundedNumber_data and
       writeFailures_data feed their slots the same way. */
    void leadingNumber_data();
    void leadingNumber();
    void boundedNumber_data();
    void boundedNumber();
    void batchWritesTheFileOnce();
    void writeFailures_data();
    void writeFailures();
};
