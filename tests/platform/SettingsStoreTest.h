#pragma once

#include <QObject>

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void livesInTheUsersConfigFolder();
    void namesMatchWithoutRegardToCase();
    void missingReadsEmptyAndRemoveIgnoresMissing();
    void textKeepsCommasAndSpaces();
    void unwritableStoreIsSkipped();
    void leadingNumber_data();
    void leadingNumber();
};
