/*
 * Declares the monthly tallies slots; netAddedToMonth_data feeds netAddedToMonth's rows.
 */
#pragma once

#include <QObject>

class MonthlyTalliesTest : public QObject
{
    Q_OBJECT

private slots:
    void netAddedToMonth_data();
    void netAddedToMonth();
    void trafficKeptOverManyNets();
    void resetKeepsNewMembers();
};
