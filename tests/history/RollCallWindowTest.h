/*
 * Declares the QtTest slots for RollCallWindow, the _data slot feeding the one after it.
 */
#pragma once

#include <QObject>

class RollCallWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheChosenLine_data();
    void asksForTheChosenLine();
    void followsTheRollCall();
    void goesOnDownTheList();
    void showsAMessage();
};
