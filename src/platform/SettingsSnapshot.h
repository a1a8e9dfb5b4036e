#pragma once

#include <QHash>
#include <QString>

class QSettings;

// The values of a settings file as read once, found by section and key without regard to
// case. Where the file spells one name in several ways, the spelling a case-insensitive
// search through its sorted sections, then their keys, meets first stands for the name.
// Only keys directly in a section are held: the store names nothing deeper.
class SettingsSnapshot
{
public:
    struct StoredSetting
    {
        QString section;   // as the file spells them
        QString key;
        QString value;
    };

    SettingsSnapshot() = default;
    explicit SettingsSnapshot(const QSettings &ini);

    // The one name a section and key go by here, whatever their case.
    static QString nameOf(const QString &section, const QString &key);

    // The setting of that name (from nameOf), or null.
    const StoredSetting *find(const QString &name) const;
    // The file's spelling of the section; the section itself when the file has none.
    QString sectionSpelling(const QString &section) const;
    // Takes a setting written to the file after it was read, so that later names meet it.
    void add(const QString &name, StoredSetting setting);

private:
    QHash<QString, StoredSetting> settings_;      // by nameOf
    QHash<QString, QString> sectionSpellings_;    // by case-folded section
};
