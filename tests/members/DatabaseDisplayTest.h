/*
 * Qt Test slots for the Display Database tests; each _data slot supplies the rows for its
 * namesake.
 */
#pragma once

#include <QObject>

class DatabaseDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void stationLineParts_data();
    void stationLineParts();
    void displayWindow_data();
    void displayWindow();
    void secondDisplayShowsDatabaseOnce();
    void cancelShowsNothing();
};
