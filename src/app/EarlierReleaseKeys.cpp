/*
 * Deletes two fixed groups of four keys from the store's "Settings" section, all inside one store
 * batch; a group goes only when its first key reads non-empty.
 */
#include "EarlierReleaseKeys.h"

#include "platform/SettingsStore.h"

#include <QStringList>

namespace {

void removeGroup(SettingsStore &store, const QStringList &keys)
{
    const QString section = QStringLiteral("Settings");
    // Only the first key is tested: if it is missing, the other three of that group stay, even
    // when they are present.
    if (store.readSetting(section, keys.first()).isEmpty())
        return;
    for (const QString &key : keys)
        store.removeSetting(section, key);
}

} // namespace

void removeEarlierReleaseKeys(SettingsStore &store)
{
    const SettingsStore::Batch batch(store);
    removeGroup(store, {"Top", "Height", "Left", "Width"});
    removeGroup(store, {"AutoInsertChecked", "AutoInsertEnabled", "DisableDing", "DisableWindowFlash"});
}
