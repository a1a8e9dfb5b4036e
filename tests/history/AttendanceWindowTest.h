/*
 * Declares the Qt Test slots for the attendance window: showing and sorting the report, empty and
 * message states, choosing a period from the keyboard, export, PDF printing, and closing while its
 * dialog runs; each _data slot supplies rows to the slot of the same name.
 */
#pragma once

#include <QObject>

class AttendanceWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheReport();
    void sortsNumbersAndDatesAsSuch();
    void emptyPeriodSaysSo();
    void messageStandsInPlaceOfFigures();
    void periodChosenFromTheKeyboard_data();
    void periodChosenFromTheKeyboard();
    void exportWritesTheShownRows_data();
    void exportWritesTheShownRows();
    void refusedExportIsTold();
    void printsToPdf();
    void failedPdfIsTold();
    void closedWhileItsDialogRuns_data();
    void closedWhileItsDialogRuns();
};
