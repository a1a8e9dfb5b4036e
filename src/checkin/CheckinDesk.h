#pragma once

#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"
#include "roster/CheckinOutcome.h"

#include <QObject>
#include <QStringList>

class CheckinOptions;
class CheckinPanel;
class CheckinSession;
class SearchResultsPanel;
class Sounds;
class StationsPanel;

// The check-in side of the main window: the call box, the status line, the stations
// list and the search results. It enters the call standing in the box, applies the
// outcome (status text, sound, list lines, the blink), and offers the status line and
// the box to the member editor. The rules are CheckinSession's; when to show what the
// identification alert hides is told to it.
class CheckinDesk : public QObject
{
    Q_OBJECT

public:
    CheckinDesk(CheckinSession &session, CheckinPanel &checkin, StationsPanel &stations, SearchResultsPanel &search,
                Sounds &sounds, const CheckinOptions &options, QObject *parent = nullptr);

    // Enters the call standing in the check-in box, as Enter does.
    void enterCall();
    // Puts a call into the box (a new member, the net control) and enters it.
    void enterCall(const QString &call);
    void clearCall();
    void focusCallBox();
    // Gives the check-in box its wide caret.
    void showWideCaret();
    // Lists the member of `slot` at the end of the stations list.
    void appendStation(int slot);

    // Sets the status text (and tells a screen reader), without showing the line.
    void setStatus(const QString &text);
    // Makes the status line visible unless the identification alert is blinking there.
    void showStatus();
    // Makes the status line visible even over a running identification alert.
    void showStatusAlways();
    // The flag letters a call may be followed by.
    void setClubFlags(const ClubFlags &club) { club_ = club; }

    // Adds words after the status line's own (a greeting for the station just entered).
    void addToStatus(const QString &words);
    // The next entry leaves the status text as it stands (an add's words stay).
    void keepStatusOnce() { keepStatus_ = true; }
    void setIdAlertRunning(bool running) { idAlertRunning_ = running; }
    bool isIdAlertRunning() const { return idAlertRunning_; }

    // CLEAR: empties the search results and gives up a pending add.
    void clearSearchResults();
    void setSearchListPointSize(int points) { searchListPoints_ = points; }
    // The UNKNOWN list of a restored net (its SUGGEST list starts empty).
    void restoreUnknowns(const QStringList &calls);

signals:
    // The operator (or a command) put the focus into the check-in box.
    void callBoxFocused();
    // One entry was checked and shown: a check-in, a duplicate, an unknown or an invalid call.
    void entered(const CheckinOutcome &outcome);
    // Flags typed after the call of the listed station on line `position` (after entered).
    void flagsTyped(int position, const StationFlags &flags);
    // CLEAR emptied the UNKNOWN and SUGGEST lists.
    void searchCleared();

private:
    void onCallBoxKey(int key);
    void onCallBoxFocused();
    void showOutcome(const CheckinOutcome &outcome);
    void showUnknown(const CheckinOutcome &outcome);
    void refuseEntry(const QString &problem);
    void followTypedFlags(const CheckinOutcome &outcome, const StationFlags &flags);

    CheckinSession &session_;
    CheckinPanel &checkin_;
    StationsPanel &stations_;
    SearchResultsPanel &search_;
    Sounds &sounds_;
    const CheckinOptions &options_;
    bool keepStatus_ = false;
    bool idAlertRunning_ = false;
    int searchListPoints_ = 10;
    ClubFlags club_;
};
