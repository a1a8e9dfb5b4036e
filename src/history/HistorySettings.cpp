/*
 * Reads and writes where the history is kept, in the "History" section of the settings store. read
 * picks the engine from the stored "Engine" value: empty or "SQLite" (in any case) gives the file,
 * "PostgreSQL" gives the server. It then checks each stored value, and any one that cannot be used
 * gives the default file through refuse(). write stores a location and removes the other engine's
 * keys, so the settings hold only one kind at a time.
 */
#include "HistorySettings.h"

#include "platform/SettingsStore.h"

#include <QDir>

namespace {

const QString section = QStringLiteral("History");
const QString sqliteName = QStringLiteral("SQLite");
const QString postgresName = QStringLiteral("PostgreSQL");
const QStringList serverKeys = {QStringLiteral("Host"), QStringLiteral("Port"), QStringLiteral("Database"),
                                QStringLiteral("User"), QStringLiteral("SSLMode")};

// Every stored value is trimmed, so " 5432 " reads as 5432 and a value of spaces only counts as
// not stored.
QString stored(const SettingsStore &store, const QString &key)
{
    return store.readSetting(section, key).trimmed();
}

// The `why` text finishes the sentence: with "names no database" the message reads "The history
// named in the settings file names no database, so the history file on this computer is used."
HistoryLocation refuse(QString *problem, const QString &why)
{
    if (problem)
        *problem = QStringLiteral("The history named in the settings file %1, so the history file on this computer is used.").arg(why);
    return HistoryLocation::defaultFile();
}

HistoryLocation readFile(const SettingsStore &store, QString *problem)
{
    const QString path = stored(store, QStringLiteral("File"));
    // Nothing stored is not a problem: the default file is given and `problem` stays empty.
    if (path.isEmpty())
        return HistoryLocation::defaultFile();
    // A relative path would depend on the folder the program happens to start in.
    if (!QDir::isAbsolutePath(path))
        return refuse(problem, QStringLiteral("is the file \"%1\", which is not a full path").arg(path));
    HistoryLocation location;
    // cleanPath turns "/a/b/../c" into "/a/c".
    location.sqlitePath = QDir::cleanPath(path);
    return location;
}

HistoryLocation readServer(const SettingsStore &store, QString *problem)
{
    HistoryLocation location;
    location.engine = HistoryLocation::Engine::PostgreSQL;
    location.host = stored(store, QStringLiteral("Host"));
    if (location.host.isEmpty())
        location.host = QStringLiteral("localhost");
    // An empty Port leaves the port the location starts with; a stored one must parse and lie in
    // 1..65535, so "80x" and "70000" are both refused.
    const QString port = stored(store, QStringLiteral("Port"));
    if (!port.isEmpty()) {
        bool ok = false;
        location.port = port.toInt(&ok);
        if (!ok || location.port < 1 || location.port > 65535)
            return refuse(problem, QStringLiteral("has the port \"%1\", which is no port number").arg(port));
    }
    location.database = stored(store, QStringLiteral("Database"));
    if (location.database.isEmpty())
        return refuse(problem, QStringLiteral("names no database"));
    location.user = stored(store, QStringLiteral("User"));
    // An empty SSLMode stays empty; a stored one must match an entry of sslModes() exactly, so
    // "Require" is refused.
    location.sslMode = stored(store, QStringLiteral("SSLMode"));
    if (!location.sslMode.isEmpty() && !HistorySettings::sslModes().contains(location.sslMode))
        return refuse(problem, QStringLiteral("has the TLS mode \"%1\", which libpq does not know").arg(location.sslMode));
    return location;
}

} // namespace

QStringList HistorySettings::sslModes()
{
    return {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
}

HistoryLocation HistorySettings::read(const SettingsStore &store, QString *problem)
{
    // Cleared first, so a caller that reuses the string sees it empty whenever the stored values
    // were used.
    if (problem)
        problem->clear();
    const QString engine = stored(store, QStringLiteral("Engine"));
    if (engine.isEmpty() || engine.compare(sqliteName, Qt::CaseInsensitive) == 0)
        return readFile(store, problem);
    if (engine.compare(postgresName, Qt::CaseInsensitive) == 0)
        return readServer(store, problem);
    return refuse(problem, QStringLiteral("is kept by \"%1\", which this program does not know").arg(engine));
}

void HistorySettings::write(SettingsStore &store, const HistoryLocation &location)
{
    const SettingsStore::Batch batch(store);
    if (location.engine == HistoryLocation::Engine::SQLite) {
        store.writeSetting(section, QStringLiteral("Engine"), sqliteName);
        // The default path is stored as an empty File, which readFile turns back into the default
        // file.
        const bool isDefault = location.sqlitePath == HistoryLocation::defaultFile().sqlitePath;
        store.writeSetting(section, QStringLiteral("File"), isDefault ? QString() : location.sqlitePath);
        // The server's keys are removed so that only the file's values remain.
        for (const QString &key : serverKeys)
            store.removeSetting(section, key);
        return;
    }
    // The password stays out on purpose: the settings file is no place for secrets.
    store.writeSetting(section, QStringLiteral("Engine"), postgresName);
    store.removeSetting(section, QStringLiteral("File"));
    store.writeSetting(section, QStringLiteral("Host"), location.host);
    // Always written as a number, which readServer accepts back only within 1..65535.
    store.writeSetting(section, QStringLiteral("Port"), QString::number(location.port));
    store.writeSetting(section, QStringLiteral("Database"), location.database);
    store.writeSetting(section, QStringLiteral("User"), location.user);
    store.writeSetting(section, QStringLiteral("SSLMode"), location.sslMode);
}
