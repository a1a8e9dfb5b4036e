#pragma once

#include "platform/Folders.h"

class Clipboard;
class Clock;
class Dialogs;
class KeyboardLocks;
class SettingsStore;
class Sounds;

// What the windows take from the machine, passed in so tests can stand in for each:
// the settings store, sounds, message boxes and file choosers, the clock, the program's
// folders, the keyboard's lock keys and the clipboard.
class HistoryService;

class AppServices
{
public:
    SettingsStore &settings;
    Sounds &sounds;
    Dialogs &dialogs;
    Clock &clock;
    Folders folders;
    KeyboardLocks &locks;
    Clipboard &clipboard;
    // The net history; none in tests that do not need one.
    HistoryService *history = nullptr;
};
