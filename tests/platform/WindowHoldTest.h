#pragma once

#include <QObject>

class WindowHoldTest : public QObject
{
    Q_OBJECT

private slots:
    void deletionWaitsForTheHold_data();
    void deletionWaitsForTheHold();
    void nestedHoldsWaitForTheOutermost();
    void nothingHappensWithoutADeletion();
    void qtDialogsHoldTheirParent_data();
    void qtDialogsHoldTheirParent();
};
