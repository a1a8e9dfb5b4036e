#pragma once

#include "journal/JournalEvent.h"
#include "journal/JournalNet.h"

#include <QList>

// The events that build a running net again from nothing, for a net that becomes shared
// part way through: its start and net control, its stations in check-in order (late ones
// after the last call), their flags, the UNKNOWN list, the POWER tallies, the rechecks,
// the traffic and the radio. `now` stamps what the net keeps no time for.
class SharedNetOpening
{
public:
    static QList<JournalEvent> eventsOf(const JournalNet &net, const QDateTime &now);
    // A station's own entries, brought into a shared net it joins: its stations in
    // check-in order with their flags, the UNKNOWN list, the rechecks and the traffic, as
    // if entered there one after another. The net's start, net control, tallies and radio
    // stay the shared net's.
    static QList<JournalEvent> broughtIn(const JournalNet &net, const QDateTime &now);
};
