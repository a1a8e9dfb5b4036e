/*
 * Declares the Qt Test slots for the settings file tests, each test paired with a _data slot that
 * supplies its rows.
 */
#pragma once

#include <QObject>

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileStoredNumbers_data();
    void hostileStoredNumbers();
    void writeFailureIsToldOnce_data();
    void writeFailureIsToldOnce();
    void endWritesTheFileOnce_data();
    void endWritesTheFileOnce();
};
