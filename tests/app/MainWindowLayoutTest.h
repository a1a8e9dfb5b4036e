/*
 * Declares the main window layout tests. They cover placement against the client area, drawn
 * lines, scaling from the start size, chosen fonts across resizes and a restart, captions shown
 * whole, and focus kept through repaints; each _data slot feeds its named test.
 */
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
    void captionsReadableWhole_data();
    void captionsReadableWhole();
    void figuresAndStatusShownWhole_data();
    void figuresAndStatusShownWhole();
    void repaintsLeaveTheFocusAlone_data();
    void repaintsLeaveTheFocusAlone();
};
