/*
 * Qt Test slots for the first and last day of each attendance period.
 */
#pragma once

#include <QObject>

class AttendancePeriodTest : public QObject
{
    Q_OBJECT
private slots:
    void daysOfEachPeriod_data();
    void daysOfEachPeriod();
};
