/*
 * Gathers reads and writes of the INI file into batches. The outermost beginBatch opens one
 * QSettings unless a pipe or device stands at the path. Reads in a batch see held writes first,
 * then a snapshot read at the first need, while writes and removals are held by case-folded name.
 * The outermost endBatch replays them under the file's spellings, syncs, and calls the failure
 * handler when the file was blocked or refused the write.
 */
#include "SettingsStore.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>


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

SettingsStore::SettingsStore(QString iniPath, Writes writes)
    : iniPath_(std::move(iniPath))
    , writes_(writes)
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
    // Nested batches share the outermost one's QSettings, held writes and snapshot.
    if (batchDepth_++ > 0)
        return;
    batchChanged_ = false;
    // Checked once per batch: a pipe or device here empties the batch's reads and fails its
    // writes.
    batchBlocked_ = RegularFile::isOtherThanRegular(iniPath_);
    if (!batchBlocked_)
        batchIni_ = std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
    batchSnapshot_.reset();
}

void SettingsStore::endBatch()
{
    if (--batchDepth_ > 0)
        return;
    // Nothing is set on the QSettings here, and heldWrites_ stays, so later lone reads still see
    // it.
    if (writes_ == Writes::HeldInMemory) {
        batchIni_.reset();
        batchBlocked_ = false;
        return;
    }
    const QList<HeldWrite> held = std::exchange(heldWrites_, {});
    heldIndex_.clear();
    // batchIni_ is null only for a blocked batch, which still reaches the handler below.
    if (batchChanged_ && batchIni_)
        applyHeldWrites(*batchIni_, held);
    const std::unique_ptr<QSettings> ini = std::move(batchIni_);
    const bool blocked = std::exchange(batchBlocked_, false);
    batchSnapshot_.reset();
    // A batch that only read leaves the file as it is: nothing can have failed.
    if (!batchChanged_)
        return;
    if (blocked) {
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

void SettingsStore::applyHeldWrites(QSettings &ini, const QList<HeldWrite> &held)
{
    // Built before the replay changes anything, unless a read earlier in the batch built it
    // already, so the spellings found are the file's own.
    snapshot();
    SettingsSnapshot &file = *batchSnapshot_;
    for (const HeldWrite &write : held) {
        const QString name = SettingsSnapshot::nameOf(write.section, write.key);
        // Example: the file holds Window/Width and the batch wrote window/WIDTH = 640; both fold
        // to one name, so 640 is set under Window/Width and no second entry appears.
        if (const SettingsSnapshot::StoredSetting *stored = file.find(name)) {
            const QString path = stored->section + QLatin1Char('/') + stored->key;
            if (write.value)
                ini.setValue(path, *write.value);
            else
                ini.remove(path);
        } else if (write.value) {
            // A new key goes into the section as the file spells it, or as first written.
            const QString section = file.sectionSpelling(write.section);
            ini.setValue(section + QLatin1Char('/') + write.key, *write.value);
            // Recorded so a later new key of that section takes the same spelling: colours/a then
            // COLOURS/b both land in colours.
            file.add(name, {section, write.key, *write.value});
        }
    }
}

bool SettingsStore::fileTakesWrites() const
{
    QFile file(iniPath_);
    // isFile fails for a missing file, so a missing file counts as refusing writes.
    return QFileInfo(iniPath_).isFile() && file.open(QIODevice::ReadWrite);
}

const SettingsSnapshot &SettingsStore::snapshot() const
{
    if (!batchSnapshot_)
        batchSnapshot_.emplace(*batchIni_);
    return *batchSnapshot_;
}

std::optional<QString> SettingsStore::batchValue(const QString &name) const
{
    // A held removal gives std::nullopt, hiding the file's value as if it were absent.
    if (const auto held = heldIndex_.constFind(name); held != heldIndex_.cend())
        return heldWrites_.at(*held).value;
    if (const SettingsSnapshot::StoredSetting *stored = snapshot().find(name))
        return stored->value;
    return std::nullopt;
}

QString SettingsStore::readSetting(const QString &section, const QString &key) const
{
    // Outside a batch the path is checked on every read; inside, the check made at the batch's
    // start stands.
    if (batchBlocked_ || (batchDepth_ == 0 && RegularFile::isOtherThanRegular(iniPath_)))
        return {};
    const QString name = SettingsSnapshot::nameOf(section, key);
    if (batchIni_)
        return batchValue(name).value_or(QString());
    // A lone read, of the file as it is now. Held writes are only there after the batch of
    // a store whose writes stay in memory.
    if (const auto held = heldIndex_.constFind(name); held != heldIndex_.cend())
        return heldWrites_.at(*held).value.value_or(QString());
    // A lone read snapshots the whole file for one value and keeps nothing.
    const SettingsSnapshot file{QSettings(iniPath_, QSettings::IniFormat)};
    const SettingsSnapshot::StoredSetting *stored = file.find(name);
    return stored ? stored->value : QString();
}

void SettingsStore::hold(const QString &name, const QString &section, const QString &key, std::optional<QString> value)
{
    // Another spelling of a held name replaces only the value; the first spelling and its place in
    // the order stay.
    if (const auto held = heldIndex_.constFind(name); held != heldIndex_.cend()) {
        heldWrites_[*held].value = std::move(value);
        return;
    }
    heldIndex_.insert(name, heldWrites_.size());
    heldWrites_.append({section, key, std::move(value)});
}

void SettingsStore::writeSetting(const QString &section, const QString &key, const QString &value)
{
    const Batch batch(*this);
    // Marked even when blocked, so the batch's end calls the failure handler.
    batchChanged_ = true;
    if (!batchBlocked_)
        hold(SettingsSnapshot::nameOf(section, key), section, key, value);
}

void SettingsStore::removeSetting(const QString &section, const QString &key)
{
    const Batch batch(*this);
    if (batchBlocked_)
        return;
    const QString name = SettingsSnapshot::nameOf(section, key);
    // A name with no value, held or in the file, changes nothing, so the batch writes nothing for
    // it.
    if (!batchValue(name))
        return;
    hold(name, section, key, std::nullopt);
    batchChanged_ = true;
}

namespace SettingValue {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The index past the digits from `at` on.
qsizetype pastDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Spaces, a sign, digits with a point among or before them, and an exponent when digits
// follow its E: the text up to where that pattern stops is the number. Scanned by hand,
// as start-up reads a hundred numbers and a regular expression costs more than the rest.
std::optional<double> leadingNumberOf(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype whole = at;
    at = pastDigits(text, at);
    // Example: "-.5x" passes the sign, has no whole digits, finds 5 after the point and gives
    // -0.5.
    bool hasDigits = at > whole;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fraction = at + 1;
        at = pastDigits(text, fraction);
        hasDigits = hasDigits || at > fraction;
    }
    // ".", "-" and "abc" have no digits and so no leading number.
    if (!hasDigits)
        return std::nullopt;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == u'-' || text[exponent] == u'+'))
            ++exponent;
        const qsizetype end = pastDigits(text, exponent);
        // An E without digits is left out: "3e" and "3e+" read as 3.
        if (end > exponent)
            at = end;
    }
    return text.sliced(start, at - start).toDouble();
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
    // Any text but a case-insensitive True is false; isTruth tells a stored False from one that is
    // absent.
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace SettingValue
