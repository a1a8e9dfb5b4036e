/*
 * QtTest case class; each private slot checks ICS 309 log rows or their CSV bytes.
 */
#pragma once

#include <QObject>

class Ics309LogTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAFullNet();
    void netPastMidnight();
    void checkinsWithoutTime();
    void runningNetIsNotClosed();
    void csvReadsBack();
    void csvOfHostileRows();
};
