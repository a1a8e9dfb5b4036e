/*
 * Declares the call-rule and key-filter table tests.
 */
#pragma once

#include <QObject>

class CallSignTest : public QObject
{
    Q_OBJECT

private slots:
    void callRule_data();
    void callRule();
    void keyFilters_data();
    void keyFilters();
};
