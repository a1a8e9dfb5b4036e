/*
 * Turns a HistoryNet into a JSON object and reads one back, refusing anything toJson would not
 * write. toJson gathers check-ins, rechecks, traffic and club flags into arrays through per-item
 * helpers, and writes every time through momentJson so that an unset time becomes JSON null.
 * fromJson checks the net's own fields first and only then fills the lists through checkinsFrom,
 * trafficFrom and restFrom, in that order. Each reader stops at the first bad item and puts a
 * short description of it in *wrong, and the half-filled net is then dropped.
 */
#include "HistoryNetJson.h"

#include "HistoryValues.h"

#include <QJsonArray>

namespace HistoryNetJson {

namespace {

// A null QVariant from HistoryValues::moment is written as JSON null, which momentFrom reads back
// as an empty QDateTime; any other value goes out as its string.
QJsonValue momentJson(const QDateTime &moment)
{
    const QVariant text = HistoryValues::moment(moment);
    return text.isNull() ? QJsonValue() : QJsonValue(text.toString());
}

// A moment read back: null stays null; any other text must be a time.
bool momentFrom(const QJsonValue &value, QDateTime *moment)
{
    // isUndefined covers an absent key, so an object lacking the field reads as no time instead of
    // failing.
    if (value.isNull() || value.isUndefined()) {
        *moment = QDateTime();
        return true;
    }
    *moment = HistoryValues::momentOf(value.toString());
    // momentOf runs before the type test, so *moment is overwritten even on failure; a number or
    // boolean yields an empty string from toString and is refused by the isString test.
    return value.isString() && moment->isValid();
}

// The flags go as two keys, the letter codes and the relaying call, which are the two parts
// StationFlags::fromParts takes back in checkinsFrom.
QJsonObject checkinJson(const HistoryCheckin &checkin)
{
    return {{"call", checkin.call},
            {"name", checkin.name},
            {"qth", checkin.qth},
            {"checkedInAt", momentJson(checkin.checkedInAt)},
            {"member", checkin.member},
            {"flags", checkin.flags.codes()},
            {"relayCall", checkin.flags.relayCall()},
            {"late", checkin.late}};
}

QJsonObject trafficJson(const TrafficListing &listing)
{
    return {{"number", listing.number},
            {"station", listing.station},
            {"precedence", PrecedenceText::word(listing.precedence)},
            {"destination", listing.destination},
            {"count", listing.count},
            {"messageNumbers", listing.messageNumbers},
            {"listedAt", momentJson(listing.listedAt)},
            {"passedAt", momentJson(listing.passedAt)}};
}

// Compares the text with sourceText of each of the three sources in turn; text matching none gives
// nothing, and fromJson then refuses the net.
std::optional<HistoryNet::Source> sourceFrom(const QString &text)
{
    for (const HistoryNet::Source source : {HistoryNet::Source::Live, HistoryNet::Source::Imported, HistoryNet::Source::Restored}) {
        if (HistoryNet::sourceText(source) == text)
            return source;
    }
    return std::nullopt;
}

// Appends stations in array order. A non-object element becomes an empty object through toObject,
// so its empty call refuses it. The message counts from 1 using how many stations were already
// appended: a failing third element gives "station 3 of the net".
bool checkinsFrom(const QJsonArray &array, HistoryNet *net, QString *wrong)
{
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        HistoryCheckin checkin;
        checkin.call = object.value("call").toString();
        checkin.name = object.value("name").toString();
        checkin.qth = object.value("qth").toString();
        checkin.member = object.value("member").toBool();
        checkin.late = object.value("late").toBool();
        // Only the call, the time and the flags are checked; a missing name or qth reads as empty,
        // and a missing member or late reads as false.
        if (checkin.call.isEmpty() || !momentFrom(object.value("checkedInAt"), &checkin.checkedInAt)
            || !StationFlags::fromParts(object.value("flags").toString(), object.value("relayCall").toString(), &checkin.flags)) {
            *wrong = QStringLiteral("station %1 of the net").arg(net->checkins.size() + 1);
            return false;
        }
        net->checkins.append(checkin);
    }
    return true;
}

bool trafficFrom(const QJsonArray &array, HistoryNet *net, QString *wrong)
{
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        TrafficListing listing;
        listing.number = object.value("number").toInt();
        listing.station = object.value("station").toString();
        // The precedence is held in a local value and stored in the listing only after every check
        // passes.
        const std::optional<Precedence> precedence = PrecedenceText::parse(object.value("precedence").toString());
        listing.destination = object.value("destination").toString();
        listing.count = object.value("count").toInt();
        listing.messageNumbers = object.value("messageNumbers").toString();
        // A missing or non-numeric number reads as 0 through toInt and so fails the at-least-1
        // test; the count must pass TrafficListing::isCountAllowed, and both times must read as
        // null or a valid time.
        if (listing.number < 1 || !precedence || !TrafficListing::isCountAllowed(listing.count)
            || !momentFrom(object.value("listedAt"), &listing.listedAt)
            || !momentFrom(object.value("passedAt"), &listing.passedAt)) {
            *wrong = QStringLiteral("traffic listing %1").arg(net->traffic.size() + 1);
            return false;
        }
        listing.precedence = *precedence;
        net->traffic.append(listing);
    }
    return true;
}

// Unknown calls are taken as they stand, with a non-string element becoming an empty string; a
// recheck needs only a readable time; a club flag needs a code of exactly one flag letter.
bool restFrom(const QJsonObject &object, HistoryNet *net, QString *wrong)
{
    for (const QJsonValue &call : object.value("unknownCalls").toArray())
        net->unknownCalls.append(call.toString());
    for (const QJsonValue &value : object.value("rechecks").toArray()) {
        HistoryRecheck recheck{value.toObject().value("call").toString(), {}};
        if (!momentFrom(value.toObject().value("at"), &recheck.at)) {
            *wrong = QStringLiteral("recheck %1").arg(net->rechecks.size() + 1);
            return false;
        }
        net->rechecks.append(recheck);
    }
    for (const QJsonValue &value : object.value("clubFlags").toArray()) {
        const QString code = value.toObject().value("code").toString();
        if (code.size() != 1 || !StationFlags::isFlagLetter(code.at(0))) {
            *wrong = QStringLiteral("the meaning of flag \"%1\"").arg(code.left(10));
            return false;
        }
        net->clubFlags.append({code.at(0), value.toObject().value("meaning").toString()});
    }
    return true;
}

} // namespace

QJsonObject toJson(const HistoryNet &net)
{
    QJsonArray checkins;
    for (const HistoryCheckin &checkin : net.checkins)
        checkins.append(checkinJson(checkin));
    QJsonArray rechecks;
    for (const HistoryRecheck &recheck : net.rechecks)
        rechecks.append(QJsonObject{{"call", recheck.call}, {"at", momentJson(recheck.at)}});
    QJsonArray traffic;
    for (const TrafficListing &listing : net.traffic)
        traffic.append(trafficJson(listing));
    QJsonArray clubFlags;
    for (const FlagMeaning &meaning : net.clubFlags)
        clubFlags.append(QJsonObject{{"code", QString(meaning.code)}, {"meaning", meaning.meaning}});
    return {{"key", net.key},
            {"startedAt", momentJson(net.startedAt)},
            {"endedAt", momentJson(net.endedAt)},
            {"netControlCall", net.netControlCall},
            {"netControlName", net.netControlName},
            {"netManagerCall", net.netManagerCall},
            {"logFile", net.logFile},
            {"source", HistoryNet::sourceText(net.source)},
            {"countedInMonth", net.countedInMonth},
            {"checkins", checkins},
            {"unknownCalls", QJsonArray::fromStringList(net.unknownCalls)},
            {"powerE", net.powerE},
            {"powerC", net.powerC},
            {"lastCallAt", momentJson(net.lastCallAt)},
            {"rechecks", rechecks},
            {"traffic", traffic},
            {"clubFlags", clubFlags},
            // Past 2^53 a JSON number loses digits: the frequency goes as text.
            {"frequencyHz", QString::number(net.frequencyHz)},
            {"mode", net.mode}};
}

std::optional<HistoryNet> fromJson(const QJsonObject &object, QString *wrong)
{
    HistoryNet net;
    net.key = object.value("key").toString();
    const std::optional<HistoryNet::Source> source = sourceFrom(object.value("source").toString());
    bool tuned = false;
    // The frequency is expected as text, the way toJson writes it: "7255000" gives 7255000 with
    // tuned true, while a JSON number, a missing key or non-digit text leaves tuned false.
    net.frequencyHz = object.value("frequencyHz").toString().toLongLong(&tuned);
    // startedAt must be present and valid, while endedAt and lastCallAt may be null.
    if (net.key.isEmpty() || !source || !momentFrom(object.value("startedAt"), &net.startedAt) || !net.startedAt.isValid()
        || !momentFrom(object.value("endedAt"), &net.endedAt) || !momentFrom(object.value("lastCallAt"), &net.lastCallAt)
        || !tuned || net.frequencyHz < 0) {
        *wrong = QStringLiteral("the net's key, source, times or frequency");
        return std::nullopt;
    }
    net.source = *source;
    net.netControlCall = object.value("netControlCall").toString();
    net.netControlName = object.value("netControlName").toString();
    net.netManagerCall = object.value("netManagerCall").toString();
    net.logFile = object.value("logFile").toString();
    net.countedInMonth = object.value("countedInMonth").toBool();
    net.powerE = object.value("powerE").toInt();
    net.powerC = object.value("powerC").toInt();
    net.mode = object.value("mode").toString();
    // The first failing reader sets *wrong, and the readers after it are skipped.
    if (!checkinsFrom(object.value("checkins").toArray(), &net, wrong) || !trafficFrom(object.value("traffic").toArray(), &net, wrong)
        || !restFrom(object, &net, wrong))
        return std::nullopt;
    return net;
}

} // namespace HistoryNetJson
