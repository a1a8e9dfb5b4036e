#pragma once

#include <QString>

#include <hamlib/rig.h>

// Hamlib's functions that a radio read uses, from the library loaded at the first read.
// Hamlib brings its drivers for every radio it knows, some megabytes of a running
// program, which a net that never reads its radio need not carry; once loaded it stays.
class HamlibLibrary
{
public:
    // Loads Hamlib if need be; null when it cannot be loaded, and then `error` says why.
    // Called with Hamlib's turn held.
    static const HamlibLibrary *load(QString *error);

    decltype(&::rig_init) init = nullptr;
    decltype(&::rig_open) open = nullptr;
    decltype(&::rig_close) close = nullptr;
    decltype(&::rig_cleanup) cleanup = nullptr;
    decltype(&::rig_set_conf) setConf = nullptr;
    decltype(&::rig_token_lookup) tokenLookup = nullptr;
    decltype(&::rig_get_freq) getFreq = nullptr;
    decltype(&::rig_get_mode) getMode = nullptr;
    decltype(&::rig_strrmode) modeName = nullptr;
    decltype(&::rigerror) errorText = nullptr;
    decltype(&::rig_set_debug) setDebug = nullptr;
    decltype(&::rig_set_cache_timeout_ms) setCacheTimeout = nullptr;
};
