#pragma once

#include <QObject>

class CallSignTest : public QObject
{
    Q_OBJECT

private slots:
    void isValidCall_data();
    void isValidCall();
    void keyFilters_data();
    void keyFilters();
};
