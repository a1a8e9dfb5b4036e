#include "SettingsStore.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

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

SettingsStore::Batch::Batch(SettingsStore &store)
    : store_(store)
{
    store_.beginBatch();
}

SettingsStore::Batch::~Batch()
{
    store_.endBatch();
}

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(QString iniPath)
    : iniPath_(std::move(iniPath))
{
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore &&) noexcept = default;
SettingsStore &SettingsStore::operator=(SettingsStore &&) noexcept = default;

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/DORVA/DORVA.ini");
}

void SettingsStore::setWriteFailureHandler(std::function<void()> handler)
{
    writeFailed_ = std::move(handler);
}

void SettingsStore::beginBatch()
{
    if (batchDepth_++ > 0)
        return;
    batchChanged_ = false;
    batchBlocked_ = RegularFile::isOtherThanRegular(iniPath_);
    if (!batchBlocked_)
        batchIni_ = std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
}

void SettingsStore::endBatch()
{
    if (--batchDepth_ > 0)
        return;
    const std::unique_ptr<QSettings> ini = std::move(batchIni_);
    batchBlocked_ = false;
    // A batch that only read leaves the file as it is: nothing can have failed.
    if (!batchChanged_)
        return;
    if (!ini) {
        if (writeFailed_)
            writeFailed_();
        return;
    }
    QDir().mkpath(QFileInfo(iniPath_).absolutePath());
    ini->sync();
    // The status keeps the first problem met, so a damaged file read before the write
    // hides the write's own outcome: then the file itself is asked whether it takes writes.
    const bool failed = ini->status() == QSettings::AccessError
        || (ini->status() != QSettings::NoError && !fileTakesWrites());
    if (failed && writeFailed_)
        writeFailed_();
}

bool SettingsStore::fileTakesWrites() const
{
    QFile file(iniPath_);
    return QFileInfo(iniPath_).isFile() && file.open(QIODevice::ReadWrite);
}

QString SettingsStore::readSetting(const QString &section, const QString &key) const
{
    if (batchBlocked_ || (batchDepth_ == 0 && RegularFile::isOtherThanRegular(iniPath_)))
        return {};
    std::optional<QSettings> own;
    QSettings *ini = batchIni_.get();
    if (!ini)
        ini = &own.emplace(iniPath_, QSettings::IniFormat);
    const QString group = storedSpelling(ini->childGroups(), section);
    ini->beginGroup(group);
    const QString storedKey = storedSpelling(ini->childKeys(), key);
    const QVariant value = ini->value(storedKey);
    ini->endGroup();
    return value.isValid() ? value.toString() : QString();
}

void SettingsStore::writeSetting(const QString &section, const QString &key, const QString &value)
{
    const Batch batch(*this);
    batchChanged_ = true;
    if (batchBlocked_)
        return;
    QSettings &ini = *batchIni_;
    ini.beginGroup(storedSpelling(ini.childGroups(), section));
    ini.setValue(storedSpelling(ini.childKeys(), key), value);
    ini.endGroup();
}

void SettingsStore::removeSetting(const QString &section, const QString &key)
{
    const Batch batch(*this);
    if (batchBlocked_)
        return;
    QSettings &ini = *batchIni_;
    const QString group = storedSpelling(ini.childGroups(), section);
    if (!ini.childGroups().contains(group))
        return;
    ini.beginGroup(group);
    const QString storedKey = storedSpelling(ini.childKeys(), key);
    if (ini.childKeys().contains(storedKey)) {
        ini.remove(storedKey);
        batchChanged_ = true;
    }
    ini.endGroup();
}

namespace SettingValue {

namespace {

std::optional<double> leadingNumberOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0).trimmed().toDouble();
}

} // namespace

double leadingNumber(const QString &text)
{
    return leadingNumberOf(text).value_or(0.0);
}

std::optional<double> boundedNumber(const QString &text, double least, double most)
{
    const std::optional<double> number = leadingNumberOf(text);
    if (!number || !std::isfinite(*number) || *number < least || *number > most)
        return std::nullopt;
    return number;
}

double boundedNumber(const QString &text, double least, double most, double fallback)
{
    return boundedNumber(text, least, most).value_or(fallback);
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
