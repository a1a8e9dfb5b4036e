#include "IdentificationSchedule.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using ClockMinute = std::pair<int, int>;   // hour on the 12-hour clock, minute

// The alert starts at second 0 of these minutes and ends at second 15 of the end
// minutes; 8:29 only ends, so its end tick merely shows the status line again.
constexpr std::array<ClockMinute, 5> StartMinutes{{{7, 9}, {7, 19}, {7, 29}, {8, 9}, {8, 19}}};
constexpr std::array<ClockMinute, 6> EndMinutes{{{7, 9}, {7, 19}, {7, 29}, {8, 9}, {8, 19}, {8, 29}}};
constexpr int EndSecond = 15;

int hour12(int hour24)
{
    const int hour = hour24 % 12;
    return hour == 0 ? 12 : hour;
}

} // namespace

bool IdentificationSchedule::isStartMinute(int hour12, int minute)
{
    return std::ranges::find(StartMinutes, ClockMinute{hour12, minute}) != StartMinutes.end();
}

bool IdentificationSchedule::isEndTime(int hour12, int minute, int second)
{
    return second == EndSecond && std::ranges::find(EndMinutes, ClockMinute{hour12, minute}) != EndMinutes.end();
}

IdentificationSchedule::Action IdentificationSchedule::tick(const QDateTime &now, bool alertRunning)
{
    const QTime time = now.time();
    const int hour = hour12(time.hour());
    if (isEndTime(hour, time.minute(), time.second()))
        return Action::EndAlert;

    if (isStartMinute(hour, time.minute()) && time.second() < StartWindowSeconds) {
        const QDateTime slot(now.date(), QTime(time.hour(), time.minute()));
        if (slot == lastStarted_)
            return Action::None;
        lastStarted_ = slot;
        return Action::StartAlert;
    }

    // An end tick that fell between two ticks: the first tick after second 15 ends it.
    if (alertRunning && time.second() > EndSecond)
        return Action::EndAlert;
    return Action::None;
}
