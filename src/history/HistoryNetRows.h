#pragma once

#include "HistoryNet.h"

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The rows of one net beside its row in `nets`: stations and their flags, unknown calls,
// rechecks, traffic and the meanings of the club's flag letters. Written inside the
// caller's transaction; read back checked as outside input, since the rows of a shared
// server may come from any hand: a row this program would never write refuses the net.
class HistoryNetRows
{
public:
    HistoryNetRows(const QSqlDatabase &db, qint64 netId, const QString &netKey);

    // Writes the net's rows; `replacing` first removes those of its earlier copy.
    bool write(const HistoryNet &net, bool replacing);
    // Fills the net's lists; false when a row could not be read or is refused.
    bool read(HistoryNet *net);
    // Why the last write or read failed.
    QString error() const { return error_; }
    // Why a net is refused: what is wrong with it.
    static QString refusal(const QString &netKey, const QString &wrong);

private:
    bool run(QSqlQuery &query);
    bool refuse(const QString &wrong);
    bool clear();
    bool writeStations(const QList<HistoryCheckin> &checkins);
    bool writeUnknownCalls(const QStringList &calls);
    bool writeRechecks(const QList<HistoryRecheck> &rechecks);
    bool writeTraffic(const QList<TrafficListing> &traffic);
    bool writeFlagMeanings(const QList<FlagMeaning> &meanings);
    bool readStations(HistoryNet *net);
    bool readFlags(HistoryNet *net);
    bool readUnknownCalls(HistoryNet *net);
    bool readRechecks(HistoryNet *net);
    bool readTraffic(HistoryNet *net);
    bool readFlagMeanings(HistoryNet *net);

    QSqlDatabase db_;
    qint64 netId_;
    QString netKey_;
    QList<int> positions_;   // the stations' stored positions, in list order
    QString error_;
};
