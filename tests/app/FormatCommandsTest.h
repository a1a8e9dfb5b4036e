/*
 * Declares the private slots QtTest runs, in declaration order, as the Format command tests; each
 * slot ending in _data fills the rows for the slot of the same name.
 */
#pragma once

#include <QObject>

class FormatCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void formFontSizes();
    void netInfoFontHeldTo14();
    void controlsFontStoresAtOnce();
    void colourCommands_data();
    void colourCommands();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void memberColourOffersTheShownColour();
    void backgroundLeavesThePreambleFrame();
    void lineColourRedrawsAtOnce();
    void restyledWindowComesBack();
    void sizesAfterMaximising();
    void preambleCommands();
    void missingPreambleLeavesAnEmptyPanel();
};
