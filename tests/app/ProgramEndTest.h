#pragma once

#include <QObject>

class ProgramEndTest : public QObject
{
    Q_OBJECT

private slots:
    void exitPaths_data();
    void exitPaths();
    void cancelKeepsTheNetGoing();
    void exitButtonTurnsGreenOnAnyPress();
    void exitShortcutWorksInEveryTextBox();
};
