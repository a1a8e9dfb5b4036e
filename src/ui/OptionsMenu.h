#pragma once

#include <QObject>

class MainMenu;
class QAction;
class SettingsStore;

// The three switches of the Options menu. The check mark is the option's state: the
// check-in box, the start-up and the member editor read it when they need it. Each
// toggle is stored at once in section "Options" as "True" or "False", and restoreOptions
// brings the marks back at start-up. "Change QRZ Login" has no command: it stays greyed
// and unchecked.
class OptionsMenu : public QObject
{
    Q_OBJECT

public:
    OptionsMenu(MainMenu &menu, SettingsStore &settings, QObject *parent = nullptr);

    // Sets each mark from its stored value; an option never stored is unchecked and
    // stored as "False".
    void restoreOptions();

    void mnuOptionsDisableEnterKeyDing_Click();
    void mnuOptionsDisableAutoInsert_Click();
    void mnuOptionsDisableWindowFlash_Click();

private:
    class Option
    {
    public:
        QAction *entry;
        QString key;
    };

    void storeOption(const Option &option);
    QList<Option> options() const;

    MainMenu &menu_;
    SettingsStore &settings_;
};
