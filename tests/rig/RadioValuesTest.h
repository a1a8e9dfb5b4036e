#pragma once

#include <QObject>

// Frequencies typed and shown, the ADIF band of a frequency and the ADIF name of a mode
// as Hamlib names it.
class RadioValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void typedFrequencyIsRead_data();
    void typedFrequencyIsRead();
    void badFrequencyIsRefusedNamingTheField_data();
    void badFrequencyIsRefusedNamingTheField();
    void shownFrequencyReadsBackToTheHz_data();
    void shownFrequencyReadsBackToTheHz();
    void bandOfAFrequency_data();
    void bandOfAFrequency();
    void hamlibModeGivesTheAdifMode_data();
    void hamlibModeGivesTheAdifMode();
};
