/*
 * Qt Test slots for NetReport text: the full report, times, the radio line, wrapping and a quiet
 * net.
 */
#pragma once

#include <QObject>

class NetReportTest : public QObject
{
    Q_OBJECT

private slots:
    void reportOfAFullNet();
    void times_data();
    void times();
    void radio_data();
    void radio();
    void linesStayShort();
    void quietNet();
};
