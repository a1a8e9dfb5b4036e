/*
 * QtTest case class whose private slots are the tests; each name_data slot supplies the rows for
 * its partner slot.
 */
#pragma once

#include <QObject>

class AdifTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheNet();
    void hostileText_data();
    void hostileText();
    void frequencyAndMode_data();
    void frequencyAndMode();
    void timesInUtc_data();
    void timesInUtc();
    void bands_data();
    void bands();
};
