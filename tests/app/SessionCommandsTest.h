/*
 * Declares a Qt Test object whose four private slots each run as one test case.
 */
#pragma once

#include <QObject>

class SessionCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void savedNetReopensAndContinues();
    void logBegunByAnotherStationShowsAlternateNetControl();
    void unreadableLogKeepsTheNet();
    void reportCommandsOpenTheirWindows();
};
