#pragma once

#include "JournalEvent.h"
#include "JournalSharing.h"
#include "traffic/TrafficListing.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The running net as the journal's events build it up: what the main window needs to
// show it again after a crash (the stations in list order with their member records and
// check-in times, the checked-in marks, the UNKNOWN list, the POWER tallies, the net
// control) and what the restore question names. It is a plain value: applying it to the
// window, and looking members up in the member file, is the window's business.
class JournalNet
{
public:
    QDateTime startedAt;
    QDateTime lastCheckinAt;
    QList<JournalStation> stations;
    QStringList unknownCalls;
    int powerE = 0;
    int powerC = 0;
    // Empty until the net control was recorded.
    QString netControlHeading;
    QString netControlCaption;
    int duplicates = 0;
    // Each duplicate entry of a listed station: its call and when.
    QList<std::pair<QString, QDateTime>> rechecks;
    QDateTime lastCallAt;   // null until net control makes the last call
    QList<TrafficListing> traffic;
    qint64 frequencyHz = 0;
    QString mode;
    // This station's part in a shared net; no part of the net the stations share.
    JournalSharing sharing;

    // The CHECK INS figure: the stations list's number of lines.
    int checkinsFigure() const { return int(stations.size()); }
    // Records of the members checked in, as their marks stand. A record whose line was
    // removed is unmarked even when a second line (from an opened log) still names it.
    QList<int> checkedInRecords() const;
    bool isCheckedIn(int record) const { return marks_.contains(record); }
    bool isClosed() const { return closed_; }
    // Nothing a restore would bring back: no station, unknown call, tally or net control.
    bool isEmpty() const;

    // Applies one event. Returns empty when the event can follow the ones before, else
    // why it cannot; the net is then left as it was.
    QString apply(const JournalEvent &event);

    // The messages of every listing (QTC).
    int trafficTotal() const
    {
        int total = 0;
        for (const TrafficListing &listing : traffic)
            total += listing.count;
        return total;
    }
    // The number the next new traffic listing takes: numbers are never given twice.
    int nextListingNumber() const;
    bool hasListing(int number) const;

    bool operator==(const JournalNet &) const = default;

private:
    QString check(const JournalEvent &event) const;
    QString checkFlags(const JournalEvent &event) const;
    QString checkListing(const JournalEvent &event) const;
    qsizetype listingIndex(int number) const;
    void applyListing(const JournalEvent &event);
    void applyListingState(const JournalEvent &event);
    void applySharing(const JournalEvent &event);

    QSet<int> marks_;
    bool closed_ = false;
    int highestListing_ = 0;
};
