/*
 * Qt Test class for the font-size rules. Each of its four check slots is paired with a _data slot
 * that supplies the rows.
 */
#pragma once

#include <QObject>

class FontSizeRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void listsSizeFromStore_data();
    void listsSizeFromStore();
    void chosenSizes_data();
    void chosenSizes();
    void storedSizes_data();
    void storedSizes();
    void unusableStoredSizesChangeNothing_data();
    void unusableStoredSizesChangeNothing();
};
