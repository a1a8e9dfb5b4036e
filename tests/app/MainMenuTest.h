/*
 * Declares the main menu's letter tests; the two _data slots feed the test that follows each.
 */
#pragma once

#include <QObject>

/* QtTest runs these private slots in the order they are declared. */
class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryHasALetterOfItsOwn();
    void namedLettersStay_data();
    void namedLettersStay();
    void altFThenDOpensTheDatabase();
    void addedEntriesTakeFreeLetters_data();
    void addedEntriesTakeFreeLetters();
};
