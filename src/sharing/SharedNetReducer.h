#pragma once

#include "SharedEvent.h"
#include "journal/JournalEvent.h"
#include "journal/JournalNet.h"

#include <QList>
#include <QStringList>

#include <functional>

// Builds the shared net from its events in the server's order, as this station shows it.
// An event names lines and listings as the station that made it saw them, so each is
// read by what it concerns: a line by its call, a new listing as the next number here, a
// check-in by its call (the later of two check-ins of one call is a DUPLICATE wherever it
// is read), a member by the record this station's member file holds for the call, a
// POWER press as one more or one less. The result is the net as the journal's events
// (in this station's terms) and as the net they build. Anything that cannot be read or
// cannot follow is left out and said why; nothing from the server is trusted.
class SharedNetReducer
{
public:
    // The record of this station's member file that holds a call; 0 for none.
    using RecordLookup = std::function<int(const QString &call)>;

    explicit SharedNetReducer(RecordLookup recordOf);

    // Takes the next event of the net (kind "net"; others are left to the caller).
    void add(const SharedEvent &event);

    const QList<JournalEvent> &events() const { return events_; }
    const JournalNet &net() const { return net_; }
    const QStringList &problems() const { return problems_; }

    // What a shared event says of its own station's net, for its subject: the call of the
    // line it concerns, "new" for a new listing, a POWER press's step. `before` is the net
    // as it stood before the event.
    static QString subjectOf(const JournalEvent &event, const JournalNet &before);
    // The event as it goes to the other stations. A line's flags go as a change: with the
    // line's flags before it (codes in name, relay call in qth), so that each station sets
    // and clears only what this one did, and two stations flagging one line at once
    // both count.
    static JournalEvent sharedForm(const JournalEvent &event, const JournalNet &before);

private:
    bool rewrite(JournalEvent &event, const QString &subject) const;
    void combineFlags(JournalEvent &event) const;
    int lineOf(const QString &call) const;
    void leaveOut(const SharedEvent &event, const QString &why);

    RecordLookup recordOf_;
    QList<JournalEvent> events_;
    JournalNet net_;
    QStringList problems_;
};
