/*
 * Declares the start-up test slots. Each X_data slot fills the table whose rows QFETCH reads in X,
 * and the slots without _data are single end-to-end runs through the splash and main windows.
 */
#pragma once

#include <QObject>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void pickRandom_data();
    void pickRandom();
    void dateValues_data();
    void dateValues();
    void splashGreetsAndHandsOver();
    void noNetControlLoadsMainWindowEarly();
    void slowPreambleHoldsUpNothing();
    void closingSplashHandsOverAtOnce();
    void secondStartBringsForwardWhatIsUp();
    void sayingSize_data();
    void sayingSize();
    void reminderIsShownOnce();
    void earlierReleaseKeys_data();
    void earlierReleaseKeys();
    void identificationFollowsExactName_data();
    void identificationFollowsExactName();
};
