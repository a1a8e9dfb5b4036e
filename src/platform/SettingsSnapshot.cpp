#include "SettingsSnapshot.h"

#include <QSettings>

SettingsSnapshot::SettingsSnapshot(const QSettings &ini)
{
    // allKeys() is sorted, so each section's first spelling comes first, and so does
    // each key's within it.
    const QStringList keys = ini.allKeys();
    for (const QString &path : keys) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0 || path.indexOf(QLatin1Char('/'), slash + 1) >= 0)
            continue;
        const QString section = path.left(slash);
        const QString key = path.mid(slash + 1);
        const QString foldedSection = section.toCaseFolded();
        const auto known = sectionSpellings_.constFind(foldedSection);
        if (known == sectionSpellings_.cend())
            sectionSpellings_.insert(foldedSection, section);
        else if (*known != section)
            continue;   // another spelling of a section already met: its keys are not found
        const QString name = nameOf(section, key);
        if (!settings_.contains(name))
            settings_.insert(name, {section, key, ini.value(path).toString()});
    }
}

QString SettingsSnapshot::nameOf(const QString &section, const QString &key)
{
    QString name;
    name.reserve(section.size() + 1 + key.size());
    name += section;
    name += QLatin1Char('\n');   // in no section or key the program names
    name += key;
    return std::move(name).toCaseFolded();
}

const SettingsSnapshot::StoredSetting *SettingsSnapshot::find(const QString &name) const
{
    const auto found = settings_.constFind(name);
    return found == settings_.cend() ? nullptr : &*found;
}

QString SettingsSnapshot::sectionSpelling(const QString &section) const
{
    return sectionSpellings_.value(section.toCaseFolded(), section);
}

void SettingsSnapshot::add(const QString &name, StoredSetting setting)
{
    const QString foldedSection = setting.section.toCaseFolded();
    if (!sectionSpellings_.contains(foldedSection))
        sectionSpellings_.insert(foldedSection, setting.section);
    settings_.insert(name, std::move(setting));
}
