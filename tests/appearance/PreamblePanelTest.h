/*
 * Qt test slots for the preamble panel: loading off the window's thread, the notice line, reading
 * aloud and by eye, and the font and colour choosers.
 */
#pragma once

#include <QObject>

class PreamblePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void noticeAboveTheText();
    void loadReturnsBeforeTheFileIsRead();
    void newerLoadTakesThePlace();
    void closedWhileReading();
    void readOnlyForTheEarAndTheEye();
    void pipeLeavesThePanelEmptyAtOnce();
    void fontChooserOpensOn_data();
    void fontChooserOpensOn();
    void chosenFontGoesToTheSelection();
    void cancelledChoosersChangeNothing();
};
