/*
 * Declares the near-match test slots; suggestions_data feeds the rows that suggestions runs.
 */
#pragma once

#include <QObject>

class NearMatchTest : public QObject
{
    Q_OBJECT

private slots:
    void suggestions_data();
    void suggestions();
    void scanWithoutMarkerDoesNotFlash();
    void digitPositionCarriesOverSlotsWithoutDigit();
};
