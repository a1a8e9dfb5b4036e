/*
 * Declares the report window's Qt Test slots; each slot ending in _data fills the rows that Qt
 * Test runs through the slot of the same name.
 */
#pragma once

#include <QObject>

class ReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredFigures_data();
    void showsStoredFigures();
    void copiesForTheCurrentMonth();
    void copiesForAChosenMonth_data();
    void copiesForAChosenMonth();
    void monthChooserClosedWithoutChoice();
    void reset_data();
    void reset();
    void printsTheReport();
    void printButtonPrintsToPdf();
    void pdfNameLosesControlCharacters();
    void failedPdfKeepsTheOldFileAndTells();
    void closedWhileItsDialogRuns_data();
    void closedWhileItsDialogRuns();
};
