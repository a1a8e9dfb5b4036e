/*
 * Both setters go through setLock, which reads the lock and toggles it only on a mismatch, so
 * asking for the current state presses nothing.
 */
#include "KeyboardLocks.h"

namespace {

void setLock(KeyboardLocks &locks, KeyboardLocks::Lock lock, bool on)
{
    if (locks.isOn(lock) != on)
        locks.toggle(lock);
}

} // namespace

void setCapsLock(KeyboardLocks &locks, bool on)
{
    setLock(locks, KeyboardLocks::Lock::CapsLock, on);
}

void setNumLock(KeyboardLocks &locks, bool on)
{
    setLock(locks, KeyboardLocks::Lock::NumLock, on);
}
