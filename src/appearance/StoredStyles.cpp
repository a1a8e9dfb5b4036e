/*
 * Recognises a settings file written by an earlier release from its style values alone. It removes
 * those styles in one batch and then writes the marker, so later checks find the marker and leave
 * the file alone.
 */
#include "StoredStyles.h"

#include "platform/SettingsStore.h"

#include <QStringList>

namespace {

const QString First = QStringLiteral("First");
const QString Marker = QStringLiteral("InitialStyles");

bool isFalse(const QString &text)
{
    // Text that isTruth rejects never counts as false, whatever toBool would make of it.
    return SettingValue::isTruth(text) && !SettingValue::toBool(text);
}

bool holdsEarlierReleaseStyles(const SettingsStore &store)
{
    // A file with no Firstime value, or one that already carries the marker, is not treated as an
    // earlier release's.
    if (store.readSetting(First, QStringLiteral("Firstime")).isEmpty() || !store.readSetting(First, Marker).isEmpty())
        return false;
    for (const QString &section : {QStringLiteral("Screen"), QStringLiteral("Form"), QStringLiteral("FormData")}) {
        if (!isFalse(store.readSetting(section, QStringLiteral("Bold"))))
            return false;
    }
    return store.readSetting(QStringLiteral("Form"), QStringLiteral("LineColor")).trimmed() == QLatin1String("0");
}

} // namespace

namespace StoredStyles {

void markAsThisRelease(SettingsStore &store)
{
    store.writeSetting(First, Marker, SettingValue::fromBool(true));
}

bool forgetEarlierReleaseStyles(SettingsStore &store)
{
    if (!holdsEarlierReleaseStyles(store))
        return false;
    const SettingsStore::Batch batch(store);
    // Font, bold, italic and size go from all three sections. The colour keys differ by section,
    // matching the colours each one stores.
    const QStringList font = {"Font", "Bold", "Italic", "Size"};
    for (const QString &key : font + QStringList{"FGColor", "BGColor"})
        store.removeSetting(QStringLiteral("Screen"), key);
    for (const QString &key : font + QStringList{"FGColor", "BGColor", "LineColor"})
        store.removeSetting(QStringLiteral("Form"), key);
    for (const QString &key : font + QStringList{"FontColor"})
        store.removeSetting(QStringLiteral("FormData"), key);
    markAsThisRelease(store);
    return true;
}

} // namespace StoredStyles
