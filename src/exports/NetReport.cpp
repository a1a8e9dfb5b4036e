/*
 * Builds the net report as a list of lines, one section after another: times, radio, net control,
 * totals, late check-ins, rechecks, relays, flag counts and traffic. It then joins them with line
 * feeds. Any line that could run long goes through addWrapped, which flattens line breaks and
 * wraps at MaxLineLength with a four-space indent on continuation lines.
 */
#include "NetReport.h"

#include "FlagWords.h"
#include "RadioText.h"

#include <QStringList>

#include <algorithm>

namespace NetReport {

namespace {

// The indent that starts each continuation line, so a wrapped line reads as part of the one above
// it.
const QString Continued = QStringLiteral("    ");

// Breaks at spaces so that no line passes MaxLineLength; a word longer than a line is
// cut where the line ends. A line break inside a name or a destination is a space.
void addWrapped(QStringList &lines, const QString &text)
{
    QString flat = text;
    for (QChar &c : flat) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    // Cuts a line that is still too long into MaxLineLength pieces. For example, a 75-character
    // word gives its first 69 characters, then four spaces followed by the other 6.
    const auto cutLongWord = [&lines](QString &line) {
        while (line.size() > MaxLineLength) {
            lines << line.left(MaxLineLength);
            line = Continued + line.mid(MaxLineLength);
        }
    };
    const QStringList words = flat.split(u' ');
    QString line = words.first();
    cutLongWord(line);
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString joined = line + u' ' + words.at(i);
        // If the line so far is only spaces (the indent, or the empty word that a leading space
        // leaves), the word is appended anyway, so no blank line is written; cutLongWord then
        // breaks it if needed. Runs of spaces give empty words, and these are kept as extra
        // spaces.
        if (joined.size() <= MaxLineLength || line.trimmed().isEmpty()) {
            line = joined;
        } else {
            lines << line;
            line = Continued + words.at(i);
        }
        cutLongWord(line);
    }
    lines << line;
}

QString hoursText(const QDateTime &moment, bool withDate)
{
    const QDateTime local = moment.toLocalTime();
    return local.toString(withDate ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("HH:mm"));
}

// Whole minutes, rounded down and never below zero: 119 seconds gives "1 minute", and a negative
// span gives "0 minutes".
QString minutesText(const QDateTime &from, const QDateTime &to)
{
    const qint64 minutes = std::max<qint64>(0, from.secsTo(to) / 60);
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

// The date line always uses the local day of the start. An end time, or now for a running net,
// gets its date in front only when it falls on another local day.
void addTimes(QStringList &lines, const HistoryNet &net, const QDateTime &now)
{
    if (!net.startedAt.isValid()) {
        lines << QStringLiteral("Date: not recorded");
        return;
    }
    const QDate day = net.startedAt.toLocalTime().date();
    lines << QStringLiteral("Date: ") + day.toString(Qt::ISODate);
    // An imported log gives its date only.
    if (net.source == HistoryNet::Source::Imported && !net.endedAt.isValid()) {
        lines << QStringLiteral("Times: not recorded");
        return;
    }
    lines << QStringLiteral("Started: ") + hoursText(net.startedAt, false);
    if (net.endedAt.isValid()) {
        // A net that started at 23:30 and ended at 00:15 shows the end with its date, followed by
        // "(45 minutes)".
        const bool otherDay = net.endedAt.toLocalTime().date() != day;
        lines << QStringLiteral("Ended: %1 (%2)").arg(hoursText(net.endedAt, otherDay), minutesText(net.startedAt, net.endedAt));
    } else {
        const bool otherDay = now.toLocalTime().date() != day;
        lines << QStringLiteral("Ended: running, %1 now (%2)").arg(hoursText(now, otherDay), minutesText(net.startedAt, now));
    }
}

void addRadio(QStringList &lines, const HistoryNet &net)
{
    // A known frequency is shown with its mode; without one, the mode is shown alone. With
    // neither, no line is written.
    if (net.frequencyHz > 0)
        addWrapped(lines, QStringLiteral("Frequency: ") + RadioText::frequencyAndMode(net.frequencyHz, net.mode));
    else if (!net.mode.isEmpty())
        addWrapped(lines, QStringLiteral("Mode: ") + net.mode);
}

void addLate(QStringList &lines, const HistoryNet &net)
{
    QStringList calls;
    for (const HistoryCheckin &checkin : net.checkins) {
        if (checkin.late)
            calls << checkin.call;
    }
    // The count always appears; the calls follow in brackets, in check-in order, only when there
    // is at least one.
    QString line = QStringLiteral("Late check-ins: %1").arg(calls.size());
    if (!calls.isEmpty())
        line += QStringLiteral(" (") + calls.join(QStringLiteral(", ")) + u')';
    addWrapped(lines, line);
}

void addRelays(QStringList &lines, const HistoryNet &net)
{
    QStringList relays;
    for (const HistoryCheckin &checkin : net.checkins) {
        // Each relayed check-in gets its own line, indented two spaces, showing the call and the
        // relaying station's call.
        if (checkin.flags.has(StationFlags::Relay))
            relays << QStringLiteral("  %1 via %2").arg(checkin.call, checkin.flags.relayCall());
    }
    lines << QStringLiteral("Relays: %1").arg(relays.size());
    for (const QString &relay : relays)
        addWrapped(lines, relay);
}

int countWith(const HistoryNet &net, QChar code)
{
    return int(std::count_if(net.checkins.begin(), net.checkins.end(),
                             [code](const HistoryCheckin &checkin) { return checkin.flags.has(code); }));
}

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

void addFlags(QStringList &lines, const HistoryNet &net)
{
    // The order is mobile, short time, then the club's letters in their stored order, and last any
    // other non-standard letter found in the check-ins. Each listed letter gets a line with its
    // meaning and the number of check-ins that carry it, and a count of 0 still gets a line.
    QString codes = QString(StationFlags::Mobile) + StationFlags::ShortTime;
    for (const FlagMeaning &flag : net.clubFlags)
        codes += flag.code;
    // A club letter the net no longer has a meaning for still counts.
    for (const HistoryCheckin &checkin : net.checkins) {
        for (const QChar code : checkin.flags.codes()) {
            if (!StationFlags::isStandard(code) && !codes.contains(code))
                codes += code;
        }
    }
    for (const QChar code : codes)
        addWrapped(lines, QStringLiteral("%1: %2").arg(capitalised(FlagWords::meaningOf(code, net.clubFlags))).arg(countWith(net, code)));
}

// Builds "  <precedence word> <count> for <destination> from <station>, nr <numbers> (passed)".
// The "for" and "nr" parts are left out when their value is empty.
QString listingText(const TrafficListing &listing)
{
    QString text = QStringLiteral("  %1 %2").arg(PrecedenceText::word(listing.precedence)).arg(listing.count);
    if (!listing.destination.isEmpty())
        text += QStringLiteral(" for ") + listing.destination;
    text += QStringLiteral(" from ") + listing.station;
    if (!listing.messageNumbers.isEmpty())
        text += QStringLiteral(", nr ") + listing.messageNumbers;
    return text + (listing.isPassed() ? QStringLiteral(" (passed)") : QStringLiteral(" (not passed)"));
}

void addTraffic(QStringList &lines, const HistoryNet &net)
{
    lines << QStringLiteral("Traffic listed: %1").arg(net.traffic.size());
    // Goes through the precedence values from Emergency down to Routine, scanning the whole list
    // each time, so listings come grouped by precedence and keep their stored order within each
    // group.
    for (int rank = int(Precedence::Emergency); rank >= int(Precedence::Routine); --rank) {
        for (const TrafficListing &listing : net.traffic) {
            if (listing.precedence == Precedence(rank))
                addWrapped(lines, listingText(listing));
        }
    }
}

} // namespace

QString text(const HistoryNet &net, const QDateTime &now)
{
    QStringList lines{QStringLiteral("NET REPORT")};
    addTimes(lines, net, now);
    addRadio(lines, net);
    // Trimmed so that a missing name or call leaves no stray space at the end.
    addWrapped(lines, (QStringLiteral("Net control: ") + net.netControlCall + u' ' + net.netControlName).trimmed());
    lines << QStringLiteral("QNI: %1").arg(net.checkins.size());
    lines << QStringLiteral("QTC: %1").arg(net.trafficTotal());
    addLate(lines, net);
    lines << QStringLiteral("Rechecks: %1").arg(net.rechecks.size());
    addRelays(lines, net);
    addFlags(lines, net);
    addTraffic(lines, net);
    // Joins the lines with line feeds and adds one after the last line.
    return lines.join(u'\n') + u'\n';
}

} // namespace NetReport
