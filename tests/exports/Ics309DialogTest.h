/*
 * QtTest case class; each private slot is one test of the ICS 309 header dialog.
 */
#pragma once

#include <QObject>

class Ics309DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void enterAcceptsTheDefaults();
    void answersAreOfferedNextTime();
    void cancelAnswersNothing();
    void operatorsOwnCapsLock();
};
