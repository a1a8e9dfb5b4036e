/*
 * Checks the five typed traffic fields in order and stops at the first one that fails, returning a
 * message that names that field. Only when every field passes are the cleaned values written into
 * the listing, so a failed read leaves the listing untouched. inWorkingOrder sorts a copy of the
 * listings for display.
 */
#include "TrafficEntry.h"

#include "flags/CheckinEntry.h"

#include <algorithm>

namespace TrafficEntry {

namespace {

// Free text kept to one line of printable characters.
QString oneLine(const QString &text)
{
    // Each non-printable character, such as a tab or a line break, becomes a space. simplified
    // then trims the ends and collapses runs of whitespace, so "A\tB  C" becomes "A B C".
    QString line;
    for (QChar c : text)
        line.append(c.isPrint() ? c : QChar(u' '));
    return line.simplified();
}

} // namespace

QString read(const Typed &typed, TrafficListing *listing)
{
    const QString station = typed.station.trimmed().toUpper();
    if (!CheckinEntry::isRelayCall(station))
        return QStringLiteral("STATION: \"%1\" is not a call sign").arg(station.left(20));
    const std::optional<Precedence> precedence = PrecedenceText::parse(typed.precedence);
    if (!precedence)
        return QStringLiteral("PRECEDENCE: \"%1\" is none of ROUTINE, WELFARE, PRIORITY, EMERGENCY").arg(typed.precedence.trimmed().left(20));
    const QString destination = oneLine(typed.destination).toUpper();
    // The length is checked after cleaning, so whitespace collapsed by oneLine does not count
    // against the limit.
    if (destination.size() > MaxDestination)
        return QStringLiteral("DESTINATION: at most %1 characters").arg(MaxDestination);
    bool number = false;
    const int count = typed.count.trimmed().toInt(&number);
    // toInt reports text such as "12a" or "" through `number`. "0" and "1000" convert but fail the
    // range check.
    if (!number || !TrafficListing::isCountAllowed(count))
        return QStringLiteral("COUNT: \"%1\" is not a whole number from 1 to %2").arg(typed.count.trimmed().left(20)).arg(TrafficListing::MaxCount);
    const QString messages = oneLine(typed.messageNumbers).toUpper();
    if (messages.size() > MaxMessageNumbers)
        return QStringLiteral("MSG #: at most %1 characters").arg(MaxMessageNumbers);
    // Nothing is written until every field passes; the listing's number and times are left for the
    // caller to set.
    listing->station = station;
    listing->precedence = *precedence;
    listing->destination = destination;
    listing->count = count;
    listing->messageNumbers = messages;
    return {};
}

QList<TrafficListing> inWorkingOrder(QList<TrafficListing> listings)
{
    // stable_sort keeps equal keys in their given order, and the last tie-break on number puts
    // them in listing order. Example: a listed Routine #1 and a listed Emergency #2 come out as
    // #2, #1, and a passed Emergency comes after both.
    std::stable_sort(listings.begin(), listings.end(), [](const TrafficListing &a, const TrafficListing &b) {
        if (a.isPassed() != b.isPassed())
            return !a.isPassed();
        if (a.precedence != b.precedence)
            return a.precedence > b.precedence;
        return a.number < b.number;
    });
    return listings;
}

} // namespace TrafficEntry
