#pragma once

#include <QString>

// The program's memory between runs: text values by section and key, per user, in one
// INI file (DORVA.ini in the DORVA folder of the user's configuration folder).
// Section and key names match without regard to case, and a value written under another
// spelling replaces the stored one, so the file keeps one entry per name.
// A failed read gives empty text and a failed write is skipped: no caller reports either.
class SettingsStore
{
public:
    // The per-user file, honouring XDG_CONFIG_HOME.
    SettingsStore();
    // A file of the caller's choice (tests).
    explicit SettingsStore(QString iniPath);

    QString readSetting(const QString &section, const QString &key) const;
    void writeSetting(const QString &section, const QString &key, const QString &value);
    void removeSetting(const QString &section, const QString &key);

    QString filePath() const { return iniPath_; }

    static QString defaultFilePath();

private:
    QString iniPath_;
};

// Conversions of the store's value formats.
namespace SettingValue {
// Leading numeric part of the text ("12abc" -> 12, "" -> 0), as the counts are read.
double leadingNumber(const QString &text);
// "True"/"False" in any case; anything else is treated as absent.
bool isTruth(const QString &text);
bool toBool(const QString &text);
QString fromBool(bool value);
}
