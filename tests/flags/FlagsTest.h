/*
 * Qt Test slots for stored flag text, flag order, typed check-ins and club settings.
 */
#pragma once

#include <QObject>

class FlagsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedText_data();
    void storedText();
    void combinedFlagsKeepOneOrder();
    void typedEntry_data();
    void typedEntry();
    void clubSetting_data();
    void clubSetting();
};
