/*
 * Reads and writes the Radio section of the settings store, each stored value trimmed. An unusable
 * frequency gives 0 and an unusable port gives DefaultPort, while the other values stay in use;
 * only the first of these problems is reported.
 */
#include "RigSettings.h"

#include "FrequencyText.h"
#include "RadioMode.h"
#include "platform/SettingsStore.h"

namespace {

const QString section = QStringLiteral("Radio");

QString stored(const SettingsStore &store, const QString &key)
{
    return store.readSetting(section, key).trimmed();
}

void tell(QString *problem, const QString &why)
{
    // The first problem wins: with a bad frequency and a bad port, only the frequency is told.
    if (problem && problem->isEmpty())
        *problem = why;
}

qint64 readFrequency(const SettingsStore &store, QString *problem)
{
    QString why;
    const std::optional<qint64> hz = FrequencyText::parse(stored(store, QStringLiteral("Frequency")), &why);
    if (!hz)
        tell(problem, QStringLiteral("The radio settings' frequency is not used. ") + why);
    return hz.value_or(0);
}

int readPort(const SettingsStore &store, QString *problem)
{
    const QString text = stored(store, QStringLiteral("Port"));
    // An absent port is no problem; it quietly gives the default.
    if (text.isEmpty())
        return RigSettings::DefaultPort;
    bool ok = false;
    const int port = text.toInt(&ok);
    // "70000" reads as a number but is out of range, so it gives 4532 and a problem.
    if (ok && port >= 1 && port <= 65535)
        return port;
    tell(problem, QStringLiteral("The radio settings' port \"%1\" is no port number, so rigctld is asked on port %2.")
                      .arg(text)
                      .arg(RigSettings::DefaultPort));
    return RigSettings::DefaultPort;
}

} // namespace

RigSettings RigSettings::read(const SettingsStore &store, QString *problem)
{
    // Cleared first, so empty afterwards means every stored value was used.
    if (problem)
        problem->clear();
    RigSettings settings;
    settings.frequencyHz = readFrequency(store, problem);
    settings.mode = RadioMode::normalized(stored(store, QStringLiteral("Mode")));
    settings.fromRadio = SettingValue::toBool(stored(store, QStringLiteral("FromRadio")));
    // An empty stored host leaves the default "localhost".
    if (const QString host = stored(store, QStringLiteral("Host")); !host.isEmpty())
        settings.host = host;
    settings.port = readPort(store, problem);
    return settings;
}

void RigSettings::write(SettingsStore &store) const
{
    const SettingsStore::Batch batch(store);
    // A frequency of 0 is stored as an empty value rather than "0".
    store.writeSetting(section, QStringLiteral("Frequency"), frequencyHz > 0 ? QString::number(frequencyHz) : QString());
    store.writeSetting(section, QStringLiteral("Mode"), mode);
    store.writeSetting(section, QStringLiteral("FromRadio"), SettingValue::fromBool(fromRadio));
    store.writeSetting(section, QStringLiteral("Host"), host);
    store.writeSetting(section, QStringLiteral("Port"), QString::number(port));
}
