#pragma once

#include "CheckinOutcome.h"
#include "NearMatchFinder.h"
#include "Roster.h"

#include <QList>
#include <QString>
#include <QStringList>

// The current net: which members are checked in and in which order. checkinOrder holds
// one record number per stations-list line, in list order, and grows with the net; it is
// kept in step with the list by removeStation, so a line always finds its own member.
// It owns the Roster for the run and writes a listed member's record back.
class CheckinSession
{
public:
    explicit CheckinSession(QString memberFilePath = {});

    Roster &roster() { return roster_; }
    const Roster &roster() const { return roster_; }

    // Checks one typed entry: upper-cases it and trims white space of every kind, applies the call sign rule, looks
    // it up and, for a member not yet listed, checks the member in and writes its record
    // back (not while an add is pending: its record was just written).
    CheckinOutcome enter(const QString &typed);

    // Record number of the member on stations-list line `position` (from 1); 0 when the
    // line names no member.
    int recordAt(int position) const;
    int checkinCount() const { return int(checkinOrder.size()); }
    // Takes line `position` (from 1) out of the order and clears its member's mark.
    void removeStation(int position);
    // Forgets the whole net (a session log replaces the stations list).
    void clearStations();
    // Replaces the net with the stations-list lines of an opened session log, so that it
    // can be continued: each listed member is checked in again in the order of the lines
    // (a second check-in is a duplicate, Edit and Delete find it), and a line whose call
    // is no member keeps a place that names none. The restored net is unchanged.
    void restoreStations(const QStringList &lines);
    // Adds a line that names no member (a station restored from a log).
    void appendForeignStation();
    // Replaces the net with one brought back after a crash: `order` holds the record of
    // each stations-list line (0 for a line that names no member) and `marked` the members
    // whose check-in marks stand. The net counts as changed, as it was never saved.
    void restoreCheckins(const QList<int> &order, const QList<int> &marked);

    QList<int> checkinOrder;
    // The stations list changed since the net was last saved or opened.
    bool sessionChanged = false;
    // An add through the member editor waits for its call to be entered.
    bool addPending = false;

private:
    Roster roster_;
    NearMatchFinder nearMatches_;
};

// The text of one stations-list line: a space, call, space, name, space, QTH.
QString stationLine(const RosterSlot &slot);
