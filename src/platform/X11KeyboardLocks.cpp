#include "X11KeyboardLocks.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

X11KeyboardLocks::X11KeyboardLocks()
    : display_(XOpenDisplay(nullptr))
{
    int opcode = 0, event = 0, error = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (display_ && !XkbQueryExtension(display_, &opcode, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

X11KeyboardLocks::~X11KeyboardLocks()
{
    if (display_)
        XCloseDisplay(display_);
}

unsigned X11KeyboardLocks::modifierMask(Lock lock) const
{
    // Caps Lock is the core Lock modifier; Num Lock sits on whichever modifier the
    // keymap gives the Num_Lock key (none when the keymap has no such key).
    if (lock == Lock::CapsLock)
        return LockMask;
    return XkbKeysymToModifiers(display_, XK_Num_Lock);
}

bool X11KeyboardLocks::isOn(Lock lock) const
{
    if (!display_)
        return false;
    const unsigned mask = modifierMask(lock);
    XkbStateRec state;
    if (mask == 0 || XkbGetState(display_, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & mask) != 0;
}

void X11KeyboardLocks::toggle(Lock lock)
{
    if (!display_)
        return;
    const unsigned mask = modifierMask(lock);
    if (mask == 0)
        return;
    const bool wanted = !isOn(lock);
    XkbLockModifiers(display_, XkbUseCoreKbd, mask, wanted ? mask : 0);
    XSync(display_, False);
    // The server may apply the change through its input queue after answering, so the
    // next read (from any client) could still see the old state: wait for the new one,
    // a tenth of a second at most.
    for (int tries = 0; tries < 50 && isOn(lock) != wanted; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
