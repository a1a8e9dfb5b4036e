#pragma once

#include <QObject>

// The check-in box takes only what a call is made of (ASCII letters and digits, and the
// spaces the entry trims), whatever way text comes in; what a command puts there is kept.
class CallBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWayInKeepsTheRule_data();
    void everyWayInKeepsTheRule();
    void commandTextIsKept();
};
