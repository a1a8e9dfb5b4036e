#pragma once

#include "journal/JournalEvent.h"
#include "journal/JournalFormat.h"
#include "journal/JournalSharing.h"

#include <QByteArray>
#include <QString>

// One event of a shared net as the server's event table holds it. The station that made
// it gave it an id of its own, so the server recognises it when it is sent again after a
// lost connection; the server gives it its place in the net's order (sequence). Its body
// is the event in the journal's encoding (kind "net") or a member change (kind
// "member"); what it concerns as its station saw it (the call of a line, "new" for a new
// traffic listing) rides beside it as the subject, since line and listing numbers differ
// between stations while their entries cross.
class SharedEvent
{
public:
    static constexpr int MaxTextSize = JournalEvent::MaxSharedTextSize;   // id, station, kind and subject, in characters
    // Whatever one journal record holds can be sent, and every event sent fits in one
    // record of the journal that keeps it until the server confirms it.
    static constexpr int MaxBodySize = int(JournalFormat::MaxBodySize) - 1024;

    qint64 sequence = 0;   // 0 until the server has placed it
    QString eventId;
    QString station;
    QString kind;
    QString subject;
    QByteArray body;

    static QString netKind() { return QStringLiteral("net"); }
    static QString memberKind() { return QStringLiteral("member"); }

    // Empty when every field is within its bounds, else what is wrong, for a message.
    QString problem() const;
    // Empty when the event can go out: within its bounds and nothing the server would
    // refuse each time (text cannot hold a NUL), which would hold up every event after it.
    QString sendingProblem() const;

    // As the journal keeps it until the server confirms it, and back.
    JournalOutgoing outgoing() const { return {eventId, kind, subject, body}; }
    static SharedEvent fromOutgoing(const JournalOutgoing &sent, const QString &station);

    bool operator==(const SharedEvent &) const = default;
};
