#pragma once

#include "platform/Folders.h"

class Clock;
class Dialogs;
class KeyboardLocks;
class SettingsStore;
class Sounds;

// What the windows take from the machine, passed in so tests can stand in for each:
// the settings store, sounds, message boxes, the clock, the program's folders and the
// keyboard's lock keys.
class AppServices
{
public:
    SettingsStore &settings;
    Sounds &sounds;
    Dialogs &dialogs;
    Clock &clock;
    Folders folders;
    KeyboardLocks &locks;
};
