#pragma once

#include "RigctldServer.h"

#include <QObject>

// Reading a real rigctld that drives Hamlib's dummy rig.
class RigctldReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hamlibIsLoadedAtTheFirstRead();
    void readsWhatTheRadioIsTunedTo_data();
    void readsWhatTheRadioIsTunedTo();
    void silentPortIsNamedInTheError();
    void rigctldKilledAndStartedAgain();

private:
    RigctldServer server_;
};
