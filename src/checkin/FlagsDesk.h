#pragma once

#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"

#include <QObject>

class CheckinOutcome;
class CheckinSession;
class StationsPanel;
class JournalStation;

// The check-in flags of the stations-list lines. A flag key sets or clears one flag on
// the selected line, or on the line of the last entry when none is selected; flags typed
// after a call are added to that station's line; a check-in after the last call is
// marked late. Each change of a line's flags is told through flagsChanged, for the
// journal; what it did is told through told, for the status line. No dialog, no wait.
class FlagsDesk : public QObject
{
    Q_OBJECT
public:
    FlagsDesk(StationsPanel &stations, const CheckinSession &session, QObject *parent = nullptr);

    void setClubFlags(const ClubFlags &club) { club_ = club; }
    const ClubFlags &clubFlags() const { return club_; }

    // Sets the flag on the target line when it is clear there, clears it when set.
    void toggle(QChar code);
    // The relay key: relayed by the call standing in the check-in box; with an empty box,
    // the relay is cleared. Returns true when it used the box's call.
    bool relayFromBox(const QString &boxText);
    // Follows an entry: its line becomes the target, a late check-in is marked.
    void onEntered(const CheckinOutcome &outcome);
    // Flags typed after the call of the station on line `position`.
    void addTyped(int position, const StationFlags &typed);
    // Check-ins from now on are late.
    void setLastCallMade(bool made) { lastCallMade_ = made; }
    bool isLastCallMade() const { return lastCallMade_; }
    // Line `position` was taken out: the target follows the lines below it.
    void onLineRemoved(int position);
    // Marks `lines` (from 1) as waiting for the shared net's server, or no longer waiting.
    void markPending(const QList<int> &lines, bool pending);
    // The marks of a net brought back (a crash restore).
    void restore(const QList<JournalStation> &stations);
    // The line a flag key acts on (from 1); 0 when the list is empty.
    int targetLine() const;

signals:
    void flagsChanged(int position, const StationFlags &flags);
    void told(const QString &status);

private:
    void setFlags(int position, const StationFlags &flags);
    QString callOn(int position) const;

    StationsPanel &stations_;
    const CheckinSession &session_;
    ClubFlags club_;
    int lastEntryLine_ = 0;
    bool lastCallMade_ = false;
};
