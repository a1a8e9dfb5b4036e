#pragma once

// One calendar month of the nets added to the monthly report: how many, their check-ins,
// the messages of their traffic lists, and the check-ins per net (0 with no net).
struct MonthFigures
{
    int nets = 0;
    int checkins = 0;
    int traffic = 0;
    double averageCheckins = 0.0;
    bool operator==(const MonthFigures &) const = default;
};
