/*
 * Turns a saved net into ICS 309 log lines. Builder collects entries in a fixed order, with each
 * entry's time kept aside: opening, check-ins, traffic, rechecks and closing. rows() then sorts
 * them by place and time, and written() formats the times for the Time column. Net control is the
 * From of the opening and closing lines and the To of every other line; when the net has no net
 * control call, the header's operator call takes its place.
 */
#include "Ics309Log.h"

#include "FlagWords.h"
#include "RadioText.h"

#include <algorithm>

namespace Ics309Log {

namespace {

// The To of the opening and closing lines, addressed to every station.
const QString All = QStringLiteral("ALL");

// A line before its time is written; `place` keeps the opening first and the closing last.
struct Entry
{
    enum Place { Opening, During, Closing };
    Place place = During;
    QDateTime at;   // null when not known
    Ics309Row row;
};

class Builder
{
public:
    Builder(const HistoryNet &net, const Ics309Header &header)
        : net_(net), control_(net.netControlCall.isEmpty() ? header.operatorCall : net.netControlCall)
    {
    }

    QList<Ics309Row> rows()
    {
        opening();
        checkins();
        traffic();
        rechecks();
        closing();
        // An entry without a time counts as said at the start.
        const QDateTime start = net_.startedAt;
        // The sort is stable, so entries with equal place and time, such as check-ins without
        // times, keep the order they were added in.
        std::stable_sort(entries_.begin(), entries_.end(), [&start](const Entry &a, const Entry &b) {
            if (a.place != b.place)
                return a.place < b.place;
            return (a.at.isValid() ? a.at : start) < (b.at.isValid() ? b.at : start);
        });
        return written();
    }

private:
    void add(Entry::Place place, const QDateTime &at, const QString &from, const QString &to, const QString &subject,
             const QString &messageNumber = {})
    {
        // The time column stays empty here; written() fills it once every entry is known.
        entries_.append({place, at, Ics309Row{QString(), from, to, subject, messageNumber}});
    }

    void opening()
    {
        const QString radio = RadioText::frequencyAndMode(net_.frequencyHz, net_.mode);
        add(Entry::Opening, net_.startedAt, control_, All,
            radio.isEmpty() ? QStringLiteral("Net opened") : QStringLiteral("Net opened on ") + radio);
    }

    void checkins()
    {
        for (const HistoryCheckin &checkin : net_.checkins) {
            // Net control's own check-in would be a line from control to itself, so it is skipped.
            if (checkin.call.compare(control_, Qt::CaseInsensitive) == 0)
                continue;
            // A late mobile station with traffic gives "Check-in: mobile, has traffic (late)".
            QString subject = QStringLiteral("Check-in");
            const QStringList words = FlagWords::of(checkin.flags, net_.clubFlags);
            if (!words.isEmpty())
                subject += QStringLiteral(": ") + words.join(QStringLiteral(", "));
            if (checkin.late)
                subject += QStringLiteral(" (late)");
            add(Entry::During, checkin.checkedInAt, checkin.call, control_, subject);
        }
    }

    void traffic()
    {
        for (const TrafficListing &listing : net_.traffic) {
            // The count, the word PrecedenceText gives for the precedence and, when known, " for "
            // and the destination; the same text serves the listed line and the passed line.
            QString what = QStringLiteral("%1 %2").arg(listing.count).arg(PrecedenceText::word(listing.precedence));
            if (!listing.destination.isEmpty())
                what += QStringLiteral(" for ") + listing.destination;
            add(Entry::During, listing.listedAt, listing.station, control_, QStringLiteral("Traffic listed: ") + what,
                listing.messageNumbers);
            // A passed listing gives a second line at its passing time, with the same text and
            // message numbers.
            if (listing.isPassed())
                add(Entry::During, listing.passedAt, listing.station, control_,
                    QStringLiteral("Traffic passed: ") + what, listing.messageNumbers);
        }
    }

    void rechecks()
    {
        for (const HistoryRecheck &recheck : net_.rechecks)
            add(Entry::During, recheck.at, recheck.call, control_, QStringLiteral("Recheck"));
    }

    void closing()
    {
        // A net still running has no closing line.
        if (net_.endedAt.isValid())
            add(Entry::Closing, net_.endedAt, control_, All, QStringLiteral("Net closed"));
    }

    // The times as written: with the date on every line once any line falls on another day.
    QList<Ics309Row> written() const
    {
        // Only entries with a valid time count, by their local dates, so one line past midnight
        // puts the date on every line.
        QDate firstDay;
        bool manyDays = false;
        for (const Entry &entry : entries_) {
            if (!entry.at.isValid())
                continue;
            const QDate day = entry.at.toLocalTime().date();
            if (!firstDay.isValid())
                firstDay = day;
            manyDays = manyDays || day != firstDay;
        }
        const QString format = manyDays ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("HH:mm");
        QList<Ics309Row> rows;
        rows.reserve(entries_.size());
        for (const Entry &entry : entries_) {
            Ics309Row row = entry.row;
            // A line without a time keeps an empty Time column.
            if (entry.at.isValid())
                row.time = entry.at.toLocalTime().toString(format);
            rows.append(row);
        }
        return rows;
    }

    // A reference to the net given to rowsOf, where the Builder lives only for the length of the
    // call.
    const HistoryNet &net_;
    const QString control_;
    QList<Entry> entries_;
};

} // namespace

QList<Ics309Row> rowsOf(const HistoryNet &net, const Ics309Header &header)
{
    return Builder(net, header).rows();
}

} // namespace Ics309Log
