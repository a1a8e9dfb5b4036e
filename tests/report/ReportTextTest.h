/*
 * Declares the data-driven Qt Test slots for the report text and month helpers.
 */
#pragma once

#include <QObject>

class ReportTextTest : public QObject
{
    Q_OBJECT

private slots:
    void clipboardLines_data();
    void clipboardLines();
    void averagePerNet_data();
    void averagePerNet();
    void reportYear_data();
    void reportYear();
    void monthNames();
};
