#pragma once

#include <QObject>

class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsFollowTheClientArea_data();
    void panelsFollowTheClientArea();
    void topEdgeLineKeepsItsLength();
    void minimiseAndRestoreKeepTheArrangement();
    void resizingScalesFontsFromStart();
    void chosenFontsSurviveResizesAndRestart_data();
    void chosenFontsSurviveResizesAndRestart();
    void smallScreenShrinksCaptionsNotLists();
    void repaintsLeaveTheFocusAlone_data();
    void repaintsLeaveTheFocusAlone();
};
