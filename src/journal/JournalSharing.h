#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One event this station handed to a shared net's server, as it went out: kept until the
// server confirms it, so that a crash or an end while the server is away loses nothing.
class JournalOutgoing
{
public:
    QString eventId;
    QString kind;
    QString subject;
    QByteArray body;

    bool operator==(const JournalOutgoing &) const = default;
};

// What the journal keeps of a shared net beside the net itself: which net on the club's
// server the running net is, which station this one is in it, and this station's events
// the server has not yet confirmed, in the order they were handed over.
class JournalSharing
{
public:
    qint64 netId = 0;   // 0: not shared
    QString netName;
    QString station;
    QList<JournalOutgoing> unconfirmed;

    bool isShared() const { return netId != 0; }
    bool operator==(const JournalSharing &) const = default;
};
