#pragma once

#include "platform/KeyboardLocks.h"

#include <QList>

// Lock keys that live only in the test: both start off, and every flip is remembered.
class FakeKeyboardLocks : public KeyboardLocks
{
public:
    bool isOn(Lock lock) const override { return lock == Lock::CapsLock ? capsLock : numLock; }
    void toggle(Lock lock) override
    {
        toggled.append(lock);
        bool &state = lock == Lock::CapsLock ? capsLock : numLock;
        state = !state;
    }

    bool capsLock = false;
    bool numLock = false;
    QList<Lock> toggled;
};
