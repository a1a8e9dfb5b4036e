#pragma once

#include <QObject>

class MonthlyTalliesTest : public QObject
{
    Q_OBJECT

private slots:
    void addNetToMonth_data();
    void addNetToMonth();
    void trafficKeptOverManyNets();
    void resetKeepsTrafficAndNewMembers();
};
