/*
 * Qt Test slots driving NetReportWindow: its display, copy, print to PDF, failed print, closing,
 * and closing during print.
 */
#pragma once

#include <QObject>

class NetReportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheReport();
    void copiesWhatItShows();
    void runningNetRunsToTheCopy();
    void printsToPdf();
    void failedPdfKeepsTheOldFileAndTells();
    void closes();
    void closedWhilePrintDialogRuns_data();
    void closedWhilePrintDialogRuns();
};
