/*
 * Checks a shared event's fields against their bounds and copies it to and from the form the
 * journal keeps until the server confirms it.
 */
#include "SharedEvent.h"

#include "platform/PrintableText.h"

QString SharedEvent::problem() const
{
    const auto tooLong = [](const QString &text) { return text.size() > MaxTextSize; };
    // Id and station must both be present; the subject may be empty.
    if (eventId.isEmpty() || tooLong(eventId))
        return QStringLiteral("an event id of %1 characters").arg(eventId.size());
    if (station.isEmpty() || tooLong(station))
        return QStringLiteral("a station name of %1 characters").arg(station.size());
    if (kind != netKind() && kind != memberKind())
        return QStringLiteral("an event of kind \"%1\"").arg(PrintableText::escaped(kind, MaxTextSize));
    if (tooLong(subject))
        return QStringLiteral("a subject of %1 characters").arg(subject.size());
    if (body.isEmpty() || body.size() > MaxBodySize)
        return QStringLiteral("an event body of %1 bytes").arg(body.size());
    return {};
}

QString SharedEvent::sendingProblem() const
{
    if (QString why = problem(); !why.isEmpty())
        return why;
    // Only these four texts are searched for NUL, not the body.
    for (const QString *text : {&eventId, &station, &kind, &subject}) {
        if (text->contains(QChar(0)))
            return QStringLiteral("a NUL character");
    }
    return {};
}

SharedEvent SharedEvent::fromOutgoing(const JournalOutgoing &sent, const QString &station)
{
    SharedEvent event;
    // The sequence stays 0 and the station comes from the caller, because the journal's form
    // carries neither.
    event.eventId = sent.eventId;
    event.station = station;
    event.kind = sent.kind;
    event.subject = sent.subject;
    event.body = sent.body;
    return event;
}
