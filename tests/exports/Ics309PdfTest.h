/*
 * Qt Test slots for the Ics309 PDF: page counts, many rows, long text.
 */
#pragma once

#include <QObject>

class Ics309PdfTest : public QObject
{
    Q_OBJECT

private slots:
    void pageCount_data();
    void pageCount();
    void twoThousandRows();
    void longTextStaysInItsCell();
};
