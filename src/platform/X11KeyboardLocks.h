#pragma once

#include "KeyboardLocks.h"

struct _XDisplay;

// The lock keys of the X11 keyboard, through the XKB extension: the state is the locked
// modifier, and a flip locks or unlocks it (the keyboard's light follows). It opens its
// own connection to the display; without an X11 display (or without XKB) it does nothing
// and every lock reads as off.
class X11KeyboardLocks : public KeyboardLocks
{
public:
    X11KeyboardLocks();
    ~X11KeyboardLocks() override;
    X11KeyboardLocks(const X11KeyboardLocks &) = delete;
    X11KeyboardLocks &operator=(const X11KeyboardLocks &) = delete;

    bool isOn(Lock lock) const override;
    void toggle(Lock lock) override;

    bool hasDisplay() const { return display_ != nullptr; }

private:
    unsigned modifierMask(Lock lock) const;

    _XDisplay *display_;
};
