#include "SettingsStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The stored spelling of `name` among `names`, or `name` itself when none matches.
QString storedSpelling(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(QString iniPath)
    : iniPath_(std::move(iniPath))
{
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/DORVA/DORVA.ini");
}

QString SettingsStore::readSetting(const QString &section, const QString &key) const
{
    QSettings ini(iniPath_, QSettings::IniFormat);
    const QString group = storedSpelling(ini.childGroups(), section);
    ini.beginGroup(group);
    const QString storedKey = storedSpelling(ini.childKeys(), key);
    const QVariant value = ini.value(storedKey);
    return value.isValid() ? value.toString() : QString();
}

void SettingsStore::writeSetting(const QString &section, const QString &key, const QString &value)
{
    QDir().mkpath(QFileInfo(iniPath_).absolutePath());
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.beginGroup(storedSpelling(ini.childGroups(), section));
    ini.setValue(storedSpelling(ini.childKeys(), key), value);
    ini.endGroup();
    ini.sync();
}

void SettingsStore::removeSetting(const QString &section, const QString &key)
{
    QSettings ini(iniPath_, QSettings::IniFormat);
    const QString group = storedSpelling(ini.childGroups(), section);
    if (!ini.childGroups().contains(group))
        return;
    ini.beginGroup(group);
    const QString storedKey = storedSpelling(ini.childKeys(), key);
    if (!ini.childKeys().contains(storedKey))
        return;
    ini.remove(storedKey);
    ini.endGroup();
    ini.sync();
}

namespace SettingValue {

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

bool isTruth(const QString &text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

bool toBool(const QString &text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace SettingValue
