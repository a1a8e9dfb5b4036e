#pragma once

// The Caps Lock and Num Lock keys of the operator's keyboard: their state and a way to
// flip it. The program brings a lock to a wanted state with setCapsLock and setNumLock;
// where the machine offers no keyboard to ask, a lock reads as off and stays so.
class KeyboardLocks
{
public:
    enum class Lock { CapsLock, NumLock };

    virtual ~KeyboardLocks() = default;
    virtual bool isOn(Lock lock) const = 0;
    virtual void toggle(Lock lock) = 0;
};

// Brings the lock to the wanted state, flipping it only when it differs.
void setCapsLock(KeyboardLocks &locks, bool on);
void setNumLock(KeyboardLocks &locks, bool on);
