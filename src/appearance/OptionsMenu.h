#pragma once

#include <QObject>

class CheckinOptions;
class QAction;
class SettingsStore;

// The three switches of the Options menu. The check marks show the options; every change
// of a mark (a choice of the entry, or start-up restoring it) is copied into the
// CheckinOptions the check-in box and the member editor read. A choice is stored at once
// in section "Options" as "True" or "False", and restoreOptions brings the marks back at
// start-up. "Change QRZ Login" has no command: it stays greyed and unchecked.
class OptionsMenu : public QObject
{
    Q_OBJECT

public:
    class Entries
    {
    public:
        QAction *disableEnterKeyDing = nullptr;
        QAction *disableAutoInsert = nullptr;
        QAction *disableWindowFlash = nullptr;
        QAction *changeQrzLogin = nullptr;
    };

    OptionsMenu(Entries entries, CheckinOptions &options, SettingsStore &settings, QObject *parent = nullptr);

    // Sets each mark from its stored value; an option never stored is unchecked and
    // stored as "False".
    void restoreOptions();

private:
    class Option
    {
    public:
        QAction *entry;
        QString key;
    };

    void storeOption(const Option &option);
    void followMarks();
    QList<Option> options() const;

    Entries entries_;
    CheckinOptions &checkinOptions_;
    SettingsStore &settings_;
};
