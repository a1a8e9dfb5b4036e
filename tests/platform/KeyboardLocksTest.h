#pragma once

#include <QObject>

// The lock keys brought to a wanted state, against stand-in keys.
class KeyboardLocksTest : public QObject
{
    Q_OBJECT

private slots:
    void flipsOnlyWhenTheStateDiffers_data();
    void flipsOnlyWhenTheStateDiffers();
    void withoutX11DisplayNothingHappens();
};

// The same against the keyboard of a real X server (run under xvfb-run).
class X11KeyboardLocksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setLockReadsBack_data();
    void setLockReadsBack();
};
