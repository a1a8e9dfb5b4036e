#pragma once

#include <QString>

// One line of an ICS 309 communications log, as written: the time, the calling and the
// called station, what was said, and the sending station's message number.
struct Ics309Row
{
    QString time;
    QString from;
    QString to;
    QString subject;
    QString messageNumber;
    bool operator==(const Ics309Row &) const = default;
};
