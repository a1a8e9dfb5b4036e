/*
 * Declares the Qt Test object for program end; each _data slot supplies the rows Qt Test feeds to
 * the slot of the same name.
 */
#pragma once

#include <QObject>

class ProgramEndTest : public QObject
{
    Q_OBJECT

private slots:
    void exitPaths_data();
    void exitPaths();
    void unsavedNetIsAskedAboutAtEveryWayOut_data();
    void unsavedNetIsAskedAboutAtEveryWayOut();
    void failedSaveNeverEndsTheNet();
    void cancelKeepsTheNetGoing();
    void exitButtonTurnsGreenOnAnyPress();
    void exitShortcutWorksInEveryTextBox();
};
