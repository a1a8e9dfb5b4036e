#pragma once

#include "AttendanceReport.h"
#include "ExpectedStation.h"
#include "HistoryLocation.h"
#include "HistoryNet.h"
#include "MonthFigures.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class QSqlQuery;

// A member of the member file, as the attendance needs it.
struct KnownMember
{
    QString call;
    QString name;
};

// The club's net history in one database, SQLite or PostgreSQL, through Qt SQL: the same
// tables and the same queries on both. Every net is written in one transaction, so a net
// is in the history whole or not at all. Each call belongs to the thread that opened the
// database. Every failure leaves a message naming the database and what failed.
class HistoryDatabase
{
public:
    explicit HistoryDatabase(HistoryLocation location);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    // Connects and brings the tables up to this program's version. False, with the
    // reason in errorText(), for a file that is no database, a damaged or locked one, a
    // database of a later program, a server that cannot be reached or refuses the login.
    bool open();
    bool isOpen() const;
    QString errorText() const { return error_; }
    const HistoryLocation &location() const { return location_; }
    // The connection behind it, for a time limit on its calls.
    QSqlDatabase connection() const;
    // Called each time a connection is made, before anything is asked over it (the
    // tables' check and upgrade): where a time limit on the calls begins.
    void setOnConnected(std::function<void(const QSqlDatabase &)> onConnected) { onConnected_ = std::move(onConnected); }

    // Writes the net, replacing the copy saved before under its key unless that copy
    // outranks it: an ended net is not replaced by a running copy, nor an ended and counted
    // one by any (the stored copy then stands and the write succeeds). `lastWrite` asks
    // for the surest commit the engine has (the net has ended). The net's row id, or
    // nothing when it could not be written (nothing of it is then changed).
    std::optional<qint64> saveNet(const HistoryNet &net, bool lastWrite = false);

    enum class ImportResult { Imported, Skipped, Failed };
    // Adds a net read from a session log, unless a log of the same name and bytes was
    // imported before or the log is of a net kept live and ended. A live copy of its net
    // that never ended is replaced by it, unless that net may still be running (the
    // running net's, or one begun within the last day).
    ImportResult importNet(const QString &fileName, const QByteArray &sha256, const HistoryNet &net);

    // The number of nets on record; nothing when it cannot be read.
    std::optional<qint64> netCount();
    // The nets of a period and the stations in them, for the attendance window.
    std::optional<AttendanceReport> attendance(AttendancePeriod period, const QDate &today, int lapsedWeeks,
                                               const QList<KnownMember> &members);
    // The day each call was last heard, over every net but the one named.
    std::optional<QHash<QString, QDate>> lastHeard(const QString &exceptNetKey = {});
    // Stations heard in at least `atLeast` of the last `ofLast` nets before the one named.
    std::optional<ExpectedStations> expectedStations(int atLeast, int ofLast, const QString &exceptNetKey = {});
    // The calendar month's nets that were added to the monthly report, for that report.
    std::optional<MonthFigures> monthFigures(int year, int month);
    // The key of the net this program runs now, which no import replaces.
    void setRunningNet(const QString &key) { runningNetKey_ = key; }
    // One net read back by its key (tests and exports). Nothing, with the reason, when it
    // is not on record or holds a row this program would never write.
    std::optional<HistoryNet> net(const QString &key);

private:
    bool connect();
    bool migrate();
    int schemaVersion(bool *ok);
    bool run(QSqlQuery &query, const QString &what);
    bool exec(const QString &statement, const QString &what);
    bool fail(const QString &what, const QString &reason);
    std::optional<qint64> writeNet(const HistoryNet &net);
    std::optional<qint64> findNet(const QString &key, bool *ok);
    bool rollback();
    bool ready();

    HistoryLocation location_;
    QString connectionName_;
    QString error_;
    bool ready_ = false;   // connected, with this program's tables
    QString runningNetKey_;
    std::function<void(const QSqlDatabase &)> onConnected_;
};
