#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;

// Where the net history is kept: a SQLite file (by default in the user's data folder) or
// a database on a PostgreSQL server. A password is only ever held here for the run: it is
// never part of what is shown, stored in the settings or written to a log.
class HistoryLocation
{
public:
    enum class Engine { SQLite, PostgreSQL };

    Engine engine = Engine::SQLite;
    QString sqlitePath;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString sslMode;    // libpq's sslmode; empty gives the default for the host
    QString password;   // for this run only

    // $XDG_DATA_HOME/kestrelo-net/history.sqlite, else ~/.local/share/kestrelo-net/.
    static HistoryLocation defaultFile();
    // "sqlite:PATH", or a libpq URI "postgresql://user@host:5432/club?sslmode=require"
    // ("postgres://" too). Nothing, with the reason in `error`, for anything else.
    static std::optional<HistoryLocation> fromUri(const QString &uri, QString *error);

    // TLS when the server offers it on this machine; required for any other host.
    QString effectiveSslMode() const;
    bool isLoopback() const;
    // Names the history for a message: the file's path, or user@host:port/database.
    QString displayName() const;
    // The PostgreSQL connection options Qt's driver passes on to libpq.
    QString connectOptions() const;
    // A connection's failure that a password would mend: the server asked for one, or
    // refused the one given.
    static bool isPasswordRefusal(const QString &error);
    // Gives a PostgreSQL connection this location's server, database, login and options.
    void configureServerConnection(QSqlDatabase &db) const;
};
