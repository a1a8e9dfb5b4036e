#pragma once

#include <QString>

class Dialogs;
class SettingsStore;

// Tells the operator, once in a run, that the settings file could not be written, so
// that nothing the run stores (this net's figures for the monthly report among it) is
// lost without a word. It only tells: the store goes on skipping the writes it cannot make.
class SettingsWriteNotice
{
public:
    SettingsWriteNotice(SettingsStore &store, Dialogs &dialogs);
    ~SettingsWriteNotice();
    SettingsWriteNotice(const SettingsWriteNotice &) = delete;
    SettingsWriteNotice &operator=(const SettingsWriteNotice &) = delete;

    static QString text(const QString &filePath);

private:
    void tell();

    SettingsStore &store_;
    Dialogs &dialogs_;
    bool told_ = false;
};
