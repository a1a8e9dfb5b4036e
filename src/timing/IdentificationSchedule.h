#pragma once

#include <QDateTime>

// The net's identification times, as a rule over the clock: told the time at each tick of
// the clock watch and whether an alert is running, it says whether to start the alert,
// end it, or do nothing. The schedule is on a 12-hour clock and does not tell morning
// from evening. A tick that comes a few seconds late still starts its slot's alert, once;
// playing the sound and blinking the label are left to the window.
class IdentificationSchedule
{
public:
    enum class Action { None, StartAlert, EndAlert };

    Action tick(const QDateTime &now, bool alertRunning);

    // Seconds after a start time during which a late tick still starts the alert; the
    // alert itself ends at second 15.
    static constexpr int StartWindowSeconds = 15;

private:
    static bool isStartMinute(int hour12, int minute);
    static bool isEndTime(int hour12, int minute, int second);

    // The start time of the last slot alerted, so that one slot alerts once.
    QDateTime lastStarted_;
};
