/*
 * Declares the TrafficEntry tests, a data-driven reading test and a working-order test.
 */
#pragma once

#include <QObject>

class TrafficEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void typedListing_data();
    void typedListing();
    void workingOrder();
};
