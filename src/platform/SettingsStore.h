#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "SettingsSnapshot.h"

#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The program's memory between runs: text values by section and key, per user, in one
// INI file (DORVA.ini in the DORVA folder of the user's configuration folder).
// Section and key names match without regard to case, and a value written under another
// spelling replaces the stored one, so the file keeps one entry per name.
// A failed read gives empty text. A write that cannot reach the file is skipped, and the
// store calls its write-failure handler: telling the operator is the handler's part. A
// named pipe or a device in the file's place is neither read nor written (it would
// wait for good): reads give empty text and writes fail.
// The file is rewritten whole at every write, so the writes of one command are gathered
// in a Batch and reach the file together.
class SettingsStore
{
public:
    // While a batch lives, writes and removals are held and reads see them; the file is
    // written once when the outermost batch of the store ends.
    class Batch
    {
    public:
        explicit Batch(SettingsStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        SettingsStore &store_;
    };

    // The per-user file, honouring XDG_CONFIG_HOME.
    SettingsStore();
    // What becomes of writes: they reach the file when their batch ends, or they are held
    // in memory for the store's life and the file is left as it was found (a run that only
    // tries out what the program would do with a file, such as the settings fuzzer).
    enum class Writes { ToFile, HeldInMemory };

    // A file of the caller's choice (tests).
    explicit SettingsStore(QString iniPath, Writes writes = Writes::ToFile);
    ~SettingsStore();
    SettingsStore(SettingsStore &&) noexcept;
    SettingsStore &operator=(SettingsStore &&) noexcept;

    QString readSetting(const QString &section, const QString &key) const;
    void writeSetting(const QString &section, const QString &key, const QString &value);
    void removeSetting(const QString &section, const QString &key);

    // Called each time writing the file fails; nothing is called for a store that can be
    // written. An empty function removes the handler.
    void setWriteFailureHandler(std::function<void()> handler);

    QString filePath() const { return iniPath_; }

    static QString defaultFilePath();

private:
    // A write or removal (no value) held until the batch ends, under the spelling first
    // written: a later spelling of the same name replaces the value, as in the file.
    struct HeldWrite
    {
        QString section;
        QString key;
        std::optional<QString> value;
    };

    void beginBatch();
    void endBatch();
    bool fileTakesWrites() const;
    // The batch's file as read, read at the first need.
    const SettingsSnapshot &snapshot() const;
    // The value a batch's read gives for the name, held writes first.
    std::optional<QString> batchValue(const QString &name) const;
    void hold(const QString &name, const QString &section, const QString &key, std::optional<QString> value);
    void applyHeldWrites(QSettings &ini, const QList<HeldWrite> &held);

    QString iniPath_;
    Writes writes_ = Writes::ToFile;
    std::unique_ptr<QSettings> batchIni_;
    mutable std::optional<SettingsSnapshot> batchSnapshot_;
    QList<HeldWrite> heldWrites_;            // in the order first written
    QHash<QString, qsizetype> heldIndex_;    // by SettingsSnapshot::nameOf
    int batchDepth_ = 0;
    bool batchChanged_ = false;
    bool batchBlocked_ = false;   // no regular file in the file's place: the batch goes nowhere
    std::function<void()> writeFailed_;
};

// Conversions of the store's value formats.
namespace SettingValue {
// Leading numeric part of the text ("12abc" -> 12, "" -> 0). It can be any double, 1e308
// or infinity too: a number taken from the store for use goes through boundedNumber.
double leadingNumber(const QString &text);
// The leading number of the text when it lies from `least` to `most`; nothing for text
// without a leading number and for a number outside those bounds (an overflowing
// exponent included), so a stored value can never take a size or a count out of range.
std::optional<double> boundedNumber(const QString &text, double least, double most);
// The same with `fallback` in place of nothing.
double boundedNumber(const QString &text, double least, double most, double fallback);
// "True"/"False" in any case; anything else is treated as absent.
bool isTruth(const QString &text);
bool toBool(const QString &text);
QString fromBool(bool value);
}
