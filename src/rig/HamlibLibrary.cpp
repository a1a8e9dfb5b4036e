/*
 * Loads the Hamlib shared library at run time, at most once per process, and fills one static
 * table of function pointers from it. The first call's outcome is remembered, either success or
 * the failure message. Every later call returns the same table, or null with the same message,
 * without trying again.
 */
#include "HamlibLibrary.h"

#include <QLibrary>

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(library.resolve(name));
    return *function != nullptr;
}

} // namespace

const HamlibLibrary *HamlibLibrary::load(QString *error)
{
    static HamlibLibrary hamlib;
    static QString failure;
    static bool tried = false;
    if (tried) {
        *error = failure;
        return failure.isEmpty() ? &hamlib : nullptr;
    }
    tried = true;
    // The name the program was built against (KESTRELO_HAMLIB_SONAME), so a later Hamlib
    // with another interface is never taken for it.
    QLibrary library(QStringLiteral(KESTRELO_HAMLIB_SONAME));
    // With PreventUnloadHint, the library is not unmapped even if unload() is called, so the
    // pointers kept in the static table stay valid.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        failure = QStringLiteral("Hamlib could not be loaded: %1.").arg(library.errorString());
    } else if (!resolve(library, "rig_init", &hamlib.init) || !resolve(library, "rig_open", &hamlib.open)
               || !resolve(library, "rig_close", &hamlib.close) || !resolve(library, "rig_cleanup", &hamlib.cleanup)
               || !resolve(library, "rig_set_conf", &hamlib.setConf)
               || !resolve(library, "rig_token_lookup", &hamlib.tokenLookup)
               || !resolve(library, "rig_get_freq", &hamlib.getFreq) || !resolve(library, "rig_get_mode", &hamlib.getMode)
               || !resolve(library, "rig_strrmode", &hamlib.modeName) || !resolve(library, "rigerror", &hamlib.errorText)
               || !resolve(library, "rig_set_debug", &hamlib.setDebug)
               || !resolve(library, "rig_set_cache_timeout_ms", &hamlib.setCacheTimeout)) {
        failure = QStringLiteral("Hamlib at %1 lacks a function the program needs: %2.")
                      .arg(library.fileName(), library.errorString());
    }
    *error = failure;
    return failure.isEmpty() ? &hamlib : nullptr;
}
