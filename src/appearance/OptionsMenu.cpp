#include "OptionsMenu.h"

#include "roster/CheckinOptions.h"
#include "platform/SettingsStore.h"

#include <QAction>

namespace {
const QString Section = QStringLiteral("Options");
const QString DisableAI = QStringLiteral("Disable_AI");
const QString DisableEnterKeyDing = QStringLiteral("Disable_EnterKeyDing");
const QString DisableWindowFlash = QStringLiteral("Disable_WindowFlash");
}

OptionsMenu::OptionsMenu(Entries entries, CheckinOptions &options, SettingsStore &settings, QObject *parent)
    : QObject(parent), entries_(entries), checkinOptions_(options), settings_(settings)
{
    // A checkable entry flips its own mark when chosen; the choice stores the new mark.
    for (const Option &option : this->options()) {
        connect(option.entry, &QAction::triggered, this, [this, option] { storeOption(option); });
        connect(option.entry, &QAction::toggled, this, &OptionsMenu::followMarks);
    }
    // Nothing happens when it is chosen, so it is shown as unavailable.
    entries_.changeQrzLogin->setEnabled(false);
    followMarks();
}

QList<OptionsMenu::Option> OptionsMenu::options() const
{
    // In the order start-up restores them.
    return {{entries_.disableAutoInsert, DisableAI},
            {entries_.disableEnterKeyDing, DisableEnterKeyDing},
            {entries_.disableWindowFlash, DisableWindowFlash}};
}

void OptionsMenu::restoreOptions()
{
    const SettingsStore::Batch batch(settings_);
    for (const Option &option : options()) {
        const QString stored = settings_.readSetting(Section, option.key);
        if (stored.isEmpty()) {
            option.entry->setChecked(false);
            storeOption(option);
        } else {
            // Only "True" checks; anything else written from outside reads as unchecked.
            option.entry->setChecked(SettingValue::toBool(stored));
        }
    }
    entries_.changeQrzLogin->setChecked(false);
}

void OptionsMenu::storeOption(const Option &option)
{
    settings_.writeSetting(Section, option.key, SettingValue::fromBool(option.entry->isChecked()));
}

void OptionsMenu::followMarks()
{
    checkinOptions_.enterKeyDing = !entries_.disableEnterKeyDing->isChecked();
    checkinOptions_.autoInsert = !entries_.disableAutoInsert->isChecked();
    checkinOptions_.windowFlash = !entries_.disableWindowFlash->isChecked();
}
