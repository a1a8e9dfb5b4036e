#pragma once

#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"
#include "traffic/TrafficListing.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One station of a net as the history keeps it; checkedInAt is null when not known (a
// net read back from an old log).
struct HistoryCheckin
{
    QString call;
    QString name;
    QString qth;
    QDateTime checkedInAt;
    bool member = false;
    StationFlags flags;
    bool late = false;   // checked in after net control's last call
    bool operator==(const HistoryCheckin &) const = default;
};

// A listed station entered again (it still says DUPLICATE), and when.
struct HistoryRecheck
{
    QString call;
    QDateTime at;
    bool operator==(const HistoryRecheck &) const = default;
};

// One net as the history keeps it. The key names the net for good: a net saved again
// (each Save, the end, a restore after a crash) replaces its earlier copy, never adds one,
// unless that copy has ended (HistoryDatabase::saveNet).
struct HistoryNet
{
    enum class Source { Live, Imported, Restored };

    QString key;
    QDateTime startedAt;
    QDateTime endedAt;   // null while the net runs
    QString netControlCall;
    QString netControlName;
    QString netManagerCall;
    QString logFile;
    Source source = Source::Live;
    bool countedInMonth = false;
    QList<HistoryCheckin> checkins;   // in stations-list order
    QStringList unknownCalls;         // in UNKNOWN list order
    int powerE = 0;
    int powerC = 0;
    QDateTime lastCallAt;             // null when net control made no last call
    QList<HistoryRecheck> rechecks;   // in the order they came
    QList<TrafficListing> traffic;    // in the order they were listed
    // What the club's own flag letters meant when the net was saved.
    QList<FlagMeaning> clubFlags;
    qint64 frequencyHz = 0;           // 0 when not known
    QString mode;                     // "SSB", "FM" ...; empty when not known

    // The net's traffic total (QTC): the messages of every listing.
    int trafficTotal() const
    {
        int total = 0;
        for (const TrafficListing &listing : traffic)
            total += listing.count;
        return total;
    }

    // A moment as a live net's key writes it: ISO 8601 local time with its offset from UTC.
    // Only the key keeps this form, so that a net keeps its name; stored times are UTC
    // (HistoryValues::moment).
    static QString isoText(const QDateTime &moment, Qt::DateFormat format = Qt::ISODate)
    {
        if (!moment.isValid())
            return QString();
        return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(format);
    }
    // The key of a live net: the moment its journal began, to the millisecond.
    static QString liveKey(const QDateTime &startedAt) { return QStringLiteral("live:") + isoText(startedAt, Qt::ISODateWithMs); }
    static QString sourceText(Source source)
    {
        switch (source) {
        case Source::Imported:
            return QStringLiteral("imported");
        case Source::Restored:
            return QStringLiteral("restored");
        case Source::Live:
            break;
        }
        return QStringLiteral("live");
    }
    bool operator==(const HistoryNet &) const = default;
};
