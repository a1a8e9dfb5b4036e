/*
 * Writes and reads the child rows of one net, keyed by netId_. write can first clear the net's old
 * rows, then inserts each list with a position counted from 1, so that read's ORDER BY position
 * restores list order. read fills the stations first and records their stored positions in
 * positions_, which readFlags needs in order to attach flag rows to stations, so readStations must
 * run before readFlags. Each step stops the chain at its first failure. run keeps the database's
 * error in error_, and refuse keeps a refusal naming the net's key.
 */
#include "HistoryNetRows.h"

#include "HistoryValues.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

using HistoryValues::moment;
using HistoryValues::momentOf;
using HistoryValues::text;

namespace {

// One row of checkin_flags: a set letter, and on the relay's row the relaying call.
struct FlagRow
{
    QString code;
    // Empty on every row but the relay's, and flagsOf refuses a relaying call on any other letter.
    QString relayCall;
};

// A station's flags from its rows, checked as StationFlags checks stored flags; nothing,
// with what was wrong, for rows this program would not write.
std::optional<StationFlags> flagsOf(const QList<FlagRow> &rows, QString *wrong)
{
    StationFlags flags;
    bool relayed = false;
    QString relayCall;
    for (const FlagRow &row : rows) {
        // A code of any length other than one becomes a null QChar, so it is judged by the same
        // isFlagLetter test and reported with its stored text.
        const QChar code = row.code.size() == 1 ? row.code.at(0) : QChar();
        if (!StationFlags::isFlagLetter(code)) {
            *wrong = QStringLiteral("flag \"%1\"").arg(row.code);
            return std::nullopt;
        }
        // The relay letter is not set here; its call is held and applied through setRelay after
        // the loop, so the letter and its call arrive together.
        if (code == StationFlags::Relay) {
            relayed = true;
            relayCall = row.relayCall;
        } else if (!row.relayCall.isEmpty()) {
            *wrong = QStringLiteral("a relay call on flag \"%1\"").arg(code);
            return std::nullopt;
        } else {
            flags.set(code, true);
        }
    }
    // A relay row whose relay_call kept the column's empty default is refused.
    if (relayed && relayCall.isEmpty()) {
        *wrong = QStringLiteral("a relay flag without the relaying call");
        return std::nullopt;
    }
    flags.setRelay(relayCall);
    StationFlags checked;
    // The flags gathered from the rows are passed through fromParts, so they are held to the same
    // checks as stored flag text; when fromParts rejects them, the message quotes flags.toText().
    if (!StationFlags::fromParts(flags.codes(), flags.relayCall(), &checked)) {
        *wrong = QStringLiteral("flags \"%1\"").arg(flags.toText());
        return std::nullopt;
    }
    return checked;
}

} // namespace

HistoryNetRows::HistoryNetRows(const QSqlDatabase &db, qint64 netId, const QString &netKey)
    : db_(db),
      netId_(netId),
      netKey_(netKey)
{
}

// A successful query leaves error_ as it was, so error() can still hold the text of an earlier
// failure.
bool HistoryNetRows::run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    error_ = query.lastError().text();
    return false;
}

// A bad row refuses the whole net rather than showing it with a part quietly missing:
// a net read back is exported and reported as the history's word on that night.
bool HistoryNetRows::refuse(const QString &wrong)
{
    error_ = refusal(netKey_, wrong);
    return false;
}

// For example, key "K1" and wrong "recheck 2" give "the net K1 holds what this program never
// writes: recheck 2".
QString HistoryNetRows::refusal(const QString &netKey, const QString &wrong)
{
    return QStringLiteral("the net %1 holds what this program never writes: %2").arg(netKey, wrong);
}

// The && chain stops at the first failing list and returns false; rows already inserted are not
// removed here. Each station's flags are written inside writeStations, right after that station's
// own row.
bool HistoryNetRows::write(const HistoryNet &net, bool replacing)
{
    return (!replacing || clear()) && writeStations(net.checkins) && writeUnknownCalls(net.unknownCalls)
           && writeRechecks(net.rechecks) && writeTraffic(net.traffic) && writeFlagMeanings(net.clubFlags);
}

// Lists are appended to, not cleared, and readFlags indexes net->checkins by place in positions_,
// so the net must arrive with no check-ins for the flags to land on the right stations.
bool HistoryNetRows::read(HistoryNet *net)
{
    return readStations(net) && readFlags(net) && readUnknownCalls(net) && readRechecks(net) && readTraffic(net)
           && readFlagMeanings(net);
}

bool HistoryNetRows::clear()
{
    // checkin_flags is cleared before checkins because its rows reference check-in rows by
    // (net_id, position).
    for (const char *table : {"checkin_flags", "checkins", "unknown_calls", "rechecks", "traffic", "net_flag_meanings"}) {
        QSqlQuery clear(db_);
        // The table names are fixed literals placed into the text; only the net id is bound.
        clear.prepare(QStringLiteral("DELETE FROM %1 WHERE net_id = ?").arg(QLatin1String(table)));
        clear.addBindValue(netId_);
        if (!run(clear))
            return false;
    }
    return true;
}

// The two prepared queries are reused for every row. Station n of the list is stored at position
// n+1, and its flag rows follow at once, so the foreign key to (net_id, position) finds its row.
bool HistoryNetRows::writeStations(const QList<HistoryCheckin> &checkins)
{
    if (checkins.isEmpty())
        return true;
    QSqlQuery station(db_);
    station.prepare(QStringLiteral("INSERT INTO checkins (net_id, position, call, name, qth, checked_in_at, member, late)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery flag(db_);
    flag.prepare(QStringLiteral("INSERT INTO checkin_flags (net_id, position, code, relay_call) VALUES (?, ?, ?, ?)"));
    for (int n = 0; n < checkins.size(); ++n) {
        const HistoryCheckin &checkin = checkins.at(n);
        station.addBindValue(netId_);
        station.addBindValue(n + 1);
        station.addBindValue(text(checkin.call));
        station.addBindValue(text(checkin.name));
        station.addBindValue(text(checkin.qth));
        station.addBindValue(moment(checkin.checkedInAt));
        station.addBindValue(checkin.member ? 1 : 0);
        station.addBindValue(checkin.late ? 1 : 0);
        if (!run(station))
            return false;
        for (const QChar code : checkin.flags.codes()) {
            flag.addBindValue(netId_);
            flag.addBindValue(n + 1);
            flag.addBindValue(QString(code));
            // Only the relay letter's row carries the relaying call; every other letter is bound
            // with text() of an empty QString.
            flag.addBindValue(text(code == StationFlags::Relay ? checkin.flags.relayCall() : QString()));
            if (!run(flag))
                return false;
        }
    }
    return true;
}

bool HistoryNetRows::writeUnknownCalls(const QStringList &calls)
{
    if (calls.isEmpty())
        return true;
    QSqlQuery unknown(db_);
    unknown.prepare(QStringLiteral("INSERT INTO unknown_calls (net_id, position, call) VALUES (?, ?, ?)"));
    for (int n = 0; n < calls.size(); ++n) {
        unknown.addBindValue(netId_);
        unknown.addBindValue(n + 1);
        unknown.addBindValue(text(calls.at(n)));
        if (!run(unknown))
            return false;
    }
    return true;
}

bool HistoryNetRows::writeRechecks(const QList<HistoryRecheck> &rechecks)
{
    if (rechecks.isEmpty())
        return true;
    QSqlQuery recheck(db_);
    recheck.prepare(QStringLiteral("INSERT INTO rechecks (net_id, position, call, rechecked_at) VALUES (?, ?, ?, ?)"));
    for (int n = 0; n < rechecks.size(); ++n) {
        recheck.addBindValue(netId_);
        recheck.addBindValue(n + 1);
        recheck.addBindValue(text(rechecks.at(n).call));
        recheck.addBindValue(moment(rechecks.at(n).at));
        if (!run(recheck))
            return false;
    }
    return true;
}

// No position is stored: a listing's number is its key, so two listings with the same number break
// the (net_id, number) primary key and stop the write. readTraffic orders by number, so a list
// written out of number order is read back sorted.
bool HistoryNetRows::writeTraffic(const QList<TrafficListing> &traffic)
{
    if (traffic.isEmpty())
        return true;
    QSqlQuery listing(db_);
    listing.prepare(QStringLiteral("INSERT INTO traffic (net_id, number, station, precedence, destination, count,"
                                   " message_numbers, listed_at, passed_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const TrafficListing &item : traffic) {
        listing.addBindValue(netId_);
        listing.addBindValue(item.number);
        listing.addBindValue(text(item.station));
        listing.addBindValue(PrecedenceText::word(item.precedence));
        listing.addBindValue(text(item.destination));
        listing.addBindValue(item.count);
        listing.addBindValue(text(item.messageNumbers));
        listing.addBindValue(moment(item.listedAt));
        listing.addBindValue(moment(item.passedAt));
        if (!run(listing))
            return false;
    }
    return true;
}

bool HistoryNetRows::writeFlagMeanings(const QList<FlagMeaning> &meanings)
{
    if (meanings.isEmpty())
        return true;
    QSqlQuery meaning(db_);
    // The key is (net_id, code), so one letter appearing twice in the list fails the insert, while
    // position keeps the list's order for reading.
    meaning.prepare(QStringLiteral("INSERT INTO net_flag_meanings (net_id, code, position, meaning) VALUES (?, ?, ?, ?)"));
    for (int n = 0; n < meanings.size(); ++n) {
        meaning.addBindValue(netId_);
        meaning.addBindValue(QString(meanings.at(n).code));
        meaning.addBindValue(n + 1);
        meaning.addBindValue(text(meanings.at(n).meaning));
        if (!run(meaning))
            return false;
    }
    return true;
}

// positions_ is rebuilt in step with the appended stations. Stored positions need not run without
// gaps: positions 1, 2 and 5 give [1, 2, 5], and a flag row at position 5 goes to the third
// station.
bool HistoryNetRows::readStations(HistoryNet *net)
{
    QSqlQuery stations(db_);
    stations.prepare(QStringLiteral("SELECT position, call, name, qth, checked_in_at, member, late FROM checkins"
                                    " WHERE net_id = ? ORDER BY position"));
    stations.addBindValue(netId_);
    if (!run(stations))
        return false;
    positions_.clear();
    while (stations.next()) {
        positions_.append(stations.value(0).toInt());
        HistoryCheckin checkin;
        checkin.call = stations.value(1).toString();
        checkin.name = stations.value(2).toString();
        checkin.qth = stations.value(3).toString();
        checkin.checkedInAt = momentOf(stations.value(4));
        checkin.member = stations.value(5).toInt() != 0;
        checkin.late = stations.value(6).toInt() != 0;
        net->checkins.append(checkin);
    }
    return true;
}

bool HistoryNetRows::readFlags(HistoryNet *net)
{
    QSqlQuery query(db_);
    // Ordering by code as well gives each station's rows in letter order before flagsOf sees them.
    query.prepare(QStringLiteral("SELECT position, code, relay_call FROM checkin_flags WHERE net_id = ? ORDER BY position, code"));
    query.addBindValue(netId_);
    if (!run(query))
        return false;
    QMap<int, QList<FlagRow>> byPosition;
    while (query.next())
        byPosition[query.value(0).toInt()].append({query.value(1).toString(), query.value(2).toString()});
    for (auto rows = byPosition.cbegin(); rows != byPosition.cend(); ++rows) {
        const qsizetype index = positions_.indexOf(rows.key());
        if (index < 0)
            return refuse(QStringLiteral("flags at position %1, where the net has no station").arg(rows.key()));
        QString wrong;
        const std::optional<StationFlags> flags = flagsOf(rows.value(), &wrong);
        if (!flags)
            return refuse(QStringLiteral("%1 at station %2").arg(wrong).arg(rows.key()));
        net->checkins[index].flags = *flags;
    }
    return true;
}

bool HistoryNetRows::readUnknownCalls(HistoryNet *net)
{
    QSqlQuery unknown(db_);
    unknown.prepare(QStringLiteral("SELECT call FROM unknown_calls WHERE net_id = ? ORDER BY position"));
    unknown.addBindValue(netId_);
    if (!run(unknown))
        return false;
    while (unknown.next())
        net->unknownCalls.append(unknown.value(0).toString());
    return true;
}

bool HistoryNetRows::readRechecks(HistoryNet *net)
{
    QSqlQuery rechecks(db_);
    rechecks.prepare(QStringLiteral("SELECT call, rechecked_at FROM rechecks WHERE net_id = ? ORDER BY position"));
    rechecks.addBindValue(netId_);
    if (!run(rechecks))
        return false;
    while (rechecks.next())
        net->rechecks.append({rechecks.value(0).toString(), momentOf(rechecks.value(1))});
    return true;
}

bool HistoryNetRows::readTraffic(HistoryNet *net)
{
    QSqlQuery traffic(db_);
    traffic.prepare(QStringLiteral("SELECT number, station, precedence, destination, count, message_numbers, listed_at, passed_at"
                                   " FROM traffic WHERE net_id = ? ORDER BY number"));
    traffic.addBindValue(netId_);
    if (!run(traffic))
        return false;
    while (traffic.next()) {
        TrafficListing listing;
        bool numbered = false;
        // toInt sets numbered false for a NULL or non-numeric value, which refuses the net,
        // quoting the stored text.
        listing.number = traffic.value(0).toInt(&numbered);
        if (!numbered)
            return refuse(QStringLiteral("traffic listing \"%1\"").arg(traffic.value(0).toString()));
        const QString word = traffic.value(2).toString();
        const std::optional<Precedence> precedence = PrecedenceText::parse(word);
        // The word must parse and also print back unchanged, so text that parse accepts but
        // PrecedenceText::word writes differently is still refused.
        if (!precedence || PrecedenceText::word(*precedence) != word)
            return refuse(QStringLiteral("traffic listing %1 of precedence \"%2\"").arg(listing.number).arg(word));
        bool counted = false;
        listing.count = traffic.value(4).toInt(&counted);
        if (!counted || !TrafficListing::isCountAllowed(listing.count))
            return refuse(QStringLiteral("traffic listing %1 of %2 messages").arg(listing.number).arg(traffic.value(4).toString()));
        listing.station = traffic.value(1).toString();
        listing.precedence = *precedence;
        listing.destination = traffic.value(3).toString();
        listing.messageNumbers = traffic.value(5).toString();
        listing.listedAt = momentOf(traffic.value(6));
        listing.passedAt = momentOf(traffic.value(7));
        net->traffic.append(listing);
    }
    return true;
}

bool HistoryNetRows::readFlagMeanings(HistoryNet *net)
{
    QSqlQuery meanings(db_);
    meanings.prepare(QStringLiteral("SELECT code, meaning FROM net_flag_meanings WHERE net_id = ? ORDER BY position"));
    meanings.addBindValue(netId_);
    if (!run(meanings))
        return false;
    while (meanings.next()) {
        const QString code = meanings.value(0).toString();
        // Same single-letter rule as the JSON reader; a meaning's text is taken as stored.
        if (code.size() != 1 || !StationFlags::isFlagLetter(code.at(0)))
            return refuse(QStringLiteral("a meaning of flag \"%1\"").arg(code));
        net->clubFlags.append({code.at(0), meanings.value(1).toString()});
    }
    return true;
}
