#include "OptionsMenu.h"

#include "app/MainMenu.h"
#include "platform/SettingsStore.h"

#include <QAction>

namespace {
const QString Section = QStringLiteral("Options");
const QString DisableAI = QStringLiteral("Disable_AI");
const QString DisableEnterKeyDing = QStringLiteral("Disable_EnterKeyDing");
const QString DisableWindowFlash = QStringLiteral("Disable_WindowFlash");
}

OptionsMenu::OptionsMenu(MainMenu &menu, SettingsStore &settings, QObject *parent)
    : QObject(parent), menu_(menu), settings_(settings)
{
    // A checkable entry flips its own mark when chosen; the handlers store the new mark.
    connect(menu_.mnuOptionsDisableEnterKeyDing, &QAction::triggered, this, &OptionsMenu::mnuOptionsDisableEnterKeyDing_Click);
    connect(menu_.mnuOptionsDisableAutoInsert, &QAction::triggered, this, &OptionsMenu::mnuOptionsDisableAutoInsert_Click);
    connect(menu_.mnuOptionsDisableWindowFlash, &QAction::triggered, this, &OptionsMenu::mnuOptionsDisableWindowFlash_Click);
    // Nothing happens when it is chosen, so it is shown as unavailable.
    menu_.mnuOptionsChangeQRZLogin->setEnabled(false);
}

QList<OptionsMenu::Option> OptionsMenu::options() const
{
    // In the order start-up restores them.
    return {{menu_.mnuOptionsDisableAutoInsert, DisableAI},
            {menu_.mnuOptionsDisableEnterKeyDing, DisableEnterKeyDing},
            {menu_.mnuOptionsDisableWindowFlash, DisableWindowFlash}};
}

void OptionsMenu::restoreOptions()
{
    for (const Option &option : options()) {
        const QString stored = settings_.ReadSetting(Section, option.key);
        if (stored.isEmpty()) {
            option.entry->setChecked(false);
            storeOption(option);
        } else {
            // Only "True" checks; anything else written from outside reads as unchecked.
            option.entry->setChecked(SettingValue::toBool(stored));
        }
    }
    menu_.mnuOptionsChangeQRZLogin->setChecked(false);
}

void OptionsMenu::storeOption(const Option &option)
{
    settings_.WriteSetting(Section, option.key, SettingValue::fromBool(option.entry->isChecked()));
}

void OptionsMenu::mnuOptionsDisableEnterKeyDing_Click()
{
    storeOption({menu_.mnuOptionsDisableEnterKeyDing, DisableEnterKeyDing});
}

void OptionsMenu::mnuOptionsDisableAutoInsert_Click()
{
    storeOption({menu_.mnuOptionsDisableAutoInsert, DisableAI});
}

void OptionsMenu::mnuOptionsDisableWindowFlash_Click()
{
    storeOption({menu_.mnuOptionsDisableWindowFlash, DisableWindowFlash});
}
