/*
 * Qt Test class with a single test slot, run by the runner in main.
 */
#pragma once

#include <QObject>

class WholeNetTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeNetThroughTheWindows();
};
