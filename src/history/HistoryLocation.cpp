#include "HistoryLocation.h"

#include <QDir>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

HistoryLocation HistoryLocation::defaultFile()
{
    HistoryLocation location;
    location.sqlitePath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/kestrelo-net/history.sqlite");
    return location;
}

std::optional<HistoryLocation> HistoryLocation::fromUri(const QString &uri, QString *error)
{
    const auto refuse = [error](const QString &why) -> std::optional<HistoryLocation> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    HistoryLocation location;
    if (uri.startsWith(QLatin1String("sqlite:"))) {
        location.sqlitePath = uri.mid(7);
        if (location.sqlitePath.isEmpty())
            return refuse(QStringLiteral("The history \"%1\" names no SQLite file.").arg(uri));
        location.sqlitePath = QDir::cleanPath(QDir::current().absoluteFilePath(location.sqlitePath));
        return location;
    }
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(QStringLiteral("The history \"%1\" is neither sqlite:PATH nor a postgresql:// address.").arg(uri));
    location.engine = Engine::PostgreSQL;
    location.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    location.port = url.port(5432);
    location.database = url.path().mid(1);
    location.user = url.userName();
    location.password = url.password();
    if (location.database.isEmpty() || location.database.contains(QLatin1Char('/')))
        return refuse(QStringLiteral("The history address \"%1\" names no database.").arg(url.toDisplayString(QUrl::RemovePassword)));
    const QUrlQuery query(url);
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == QLatin1String("sslmode"))
            location.sslMode = value;
        else
            return refuse(QStringLiteral("The history address \"%1\" has an option this program does not know: %2.")
                              .arg(url.toDisplayString(QUrl::RemovePassword), name));
    }
    static const QStringList sslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
    if (!location.sslMode.isEmpty() && !sslModes.contains(location.sslMode))
        return refuse(QStringLiteral("The history address's sslmode \"%1\" is not one of %2.")
                          .arg(location.sslMode, sslModes.join(QStringLiteral(", "))));
    return location;
}

bool HistoryLocation::isLoopback() const
{
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1")
        || host.startsWith(QLatin1Char('/'));
}

QString HistoryLocation::effectiveSslMode() const
{
    if (!sslMode.isEmpty())
        return sslMode;
    return isLoopback() ? QStringLiteral("prefer") : QStringLiteral("require");
}

QString HistoryLocation::displayName() const
{
    if (engine == Engine::SQLite)
        return sqlitePath;
    const QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
    return QStringLiteral("%1%2:%3/%4").arg(who, host).arg(port).arg(database);
}

QString HistoryLocation::connectOptions() const
{
    // Every wait on the server has an end (the reasons are in the README):
    // - connect_timeout: a server that does not answer a new connection within 5 s is away;
    // - keepalives: an idle connection whose far end has gone is found within 11 s
    //   (5 s of quiet, then 3 probes 2 s apart);
    // - tcp_user_timeout: data the far end has not acknowledged within 10 s (a pulled
    //   cable, Wi-Fi gone) ends the connection;
    // - statement_timeout: the server ends a statement of ours that runs past 10 s;
    // - idle_in_transaction_session_timeout: a station that stops answering inside a
    //   transaction (holding a net's lock) is cut off by the server after 15 s, so the
    //   other stations wait no longer than that.
    // A link that holds its connection open but passes nothing is caught by the program's
    // own time limit on each call (ServerWatchdog).
    return QStringLiteral("sslmode=%1;connect_timeout=5;keepalives=1;keepalives_idle=5;keepalives_interval=2;"
                          "keepalives_count=3;tcp_user_timeout=10000;"
                          "options='-c statement_timeout=10000 -c idle_in_transaction_session_timeout=15000'")
        .arg(effectiveSslMode());
}

void HistoryLocation::configureServerConnection(QSqlDatabase &db) const
{
    db.setHostName(host);
    db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(connectOptions());
}

bool HistoryLocation::isPasswordRefusal(const QString &error)
{
    // libpq's own words, and the server's for a refused password (messages in English,
    // as the driver's connection asks for).
    return error.contains(QLatin1String("no password supplied"))
           || error.contains(QLatin1String("password authentication failed"));
}
