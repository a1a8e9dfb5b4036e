/*
 * Qt Test slots for attendance axis ticks and the chart axis that uses them.
 */
#pragma once

#include <QObject>

class AttendanceTicksTest : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void chartAxisFollowsTheTicks();
};
