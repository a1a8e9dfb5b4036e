#include "EarlierReleaseKeys.h"

#include "platform/SettingsStore.h"

#include <QStringList>

namespace {

void removeGroup(SettingsStore &store, const QStringList &keys)
{
    const QString section = QStringLiteral("Settings");
    if (store.ReadSetting(section, keys.first()).isEmpty())
        return;
    for (const QString &key : keys)
        store.RemoveSetting(section, key);
}

} // namespace

void RemoveEarlierReleaseKeys(SettingsStore &store)
{
    removeGroup(store, {"Top", "Height", "Left", "Width"});
    removeGroup(store, {"AutoInsertChecked", "AutoInsertEnabled", "DisableDing", "DisableWindowFlash"});
}
