/*
 * Builds journal events by hand for the journal tests, and turns lists of them into the bytes a
 * journal file holds, the offset where each record ends, and the net they replay into. Each
 * builder starts from an event with only its type and time set, then fills the few fields its kind
 * uses, so the mapping of values onto shared fields lives in one place. journalOf and recordEnds
 * walk the same list with the same encoding, which lets a test cut journalOf's bytes exactly at a
 * record boundary. replay applies the events to one JournalNet in list order.
 */
#include "JournalSamples.h"

#include "journal/JournalFormat.h"

namespace JournalSamples {

namespace {

// Every other builder goes through here, so any field a builder does not set keeps JournalEvent's
// default value.
JournalEvent event(JournalEvent::Type type, const QDateTime &time)
{
    JournalEvent e;
    e.type = type;
    e.time = time;
    return e;
}

} // namespace

// All sample times fall on one fixed day and hour, so at(1, 5) is 19:01:05 and samples differ only
// by minute and second.
QDateTime at(int minute, int second)
{
    return QDateTime(QDate(2026, 12, 15), QTime(19, minute, second));
}

JournalEvent start(const QDateTime &time)
{
    return event(JournalEvent::Start, time);
}

JournalEvent checkin(int record, const QString &call, const QString &name, const QString &qth, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::Checkin, time);
    // The station's record number travels in number, the same field removal and flags use for a
    // position.
    e.number = record;
    e.call = call;
    e.name = name;
    e.qth = qth;
    return e;
}

JournalEvent unknown(const QString &call, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::Unknown, time);
    e.call = call;
    return e;
}

JournalEvent duplicate(const QString &call, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::Duplicate, time);
    e.call = call;
    return e;
}

JournalEvent removal(int position, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::Removal, time);
    e.number = position;
    return e;
}

// The tally's name goes in text and its count in number; everyKind uses "E" and "C".
JournalEvent power(const QString &which, int tally, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::PowerTally, time);
    e.text = which;
    e.number = tally;
    return e;
}

JournalEvent clear(const QDateTime &time)
{
    return event(JournalEvent::Clear, time);
}

JournalEvent openedLog(const QList<JournalStation> &stations, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::OpenedLog, time);
    e.stations = stations;
    return e;
}

JournalEvent netControl(const QString &heading, const QString &caption, const QDateTime &time)
{
    // The heading is kept in text and the caption in call.
    JournalEvent e = event(JournalEvent::NetControl, time);
    e.text = heading;
    e.call = caption;
    return e;
}

JournalEvent memberChanged(int record, const QString &call, const QString &name, const QString &qth,
                           const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::MemberChanged, time);
    e.number = record;
    e.call = call;
    e.name = name;
    e.qth = qth;
    return e;
}

JournalEvent logSaved(const QDateTime &time)
{
    return event(JournalEvent::LogSaved, time);
}

JournalEvent closed(const QDateTime &time)
{
    return event(JournalEvent::Closed, time);
}

JournalEvent flags(int position, const QString &codes, const QString &relayCall, const QDateTime &time)
{
    // The relay call rides in call and stays empty when there is none, as in everyKind's first
    // flags sample.
    JournalEvent e = event(JournalEvent::FlagsSet, time);
    e.number = position;
    e.text = codes;
    e.call = relayCall;
    return e;
}

JournalEvent lastCall(const QDateTime &time)
{
    return event(JournalEvent::LastCall, time);
}

JournalEvent trafficListed(int number, const QString &station, const QString &precedence, const QString &destination,
                           qint64 count, const QString &messageNumbers, const QDateTime &time)
{
    // Seven values share the event's fields: station in call, precedence in text, destination in
    // name, message numbers in qth, and the count in figure, the 64-bit field radio also uses.
    JournalEvent e = event(JournalEvent::TrafficListed, time);
    e.number = number;
    e.call = station;
    e.text = precedence;
    e.name = destination;
    e.qth = messageNumbers;
    e.figure = count;
    return e;
}

JournalEvent trafficState(int number, const QString &state, const QDateTime &time)
{
    JournalEvent e = event(JournalEvent::TrafficState, time);
    e.number = number;
    e.text = state;
    return e;
}

JournalEvent radio(qint64 frequencyHz, const QString &mode, const QDateTime &time)
{
    // The frequency is kept in whole hertz in figure, e.g. 3940000 in everyKind.
    JournalEvent e = event(JournalEvent::Radio, time);
    e.figure = frequencyHz;
    e.text = mode;
    return e;
}

QList<JournalEvent> everyKind()
{
    // The list revisits earlier events: a duplicate of K5ABC, a removal at position 2, record 12
    // changed to KB5QQ in ABILENE, traffic items 1 and 3 given states, a second W5XYZ check-in
    // after lastCall, and traffic 2 listed again with a new precedence and count. It holds no
    // openedLog or closed event.
    return {
        start(at(0)),
        checkin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"), at(1, 5)),
        checkin(7, QStringLiteral("W5XYZ"), QStringLiteral("ANN"), QStringLiteral("AUSTIN"), at(1, 40)),
        unknown(QStringLiteral("N0NE"), at(2)),
        duplicate(QStringLiteral("K5ABC"), at(2, 30)),
        power(QStringLiteral("E"), 2, at(3)),
        power(QStringLiteral("C"), 1, at(3, 10)),
        checkin(12, QStringLiteral("KB5Q"), QStringLiteral("RENÉ"), QStringLiteral("SAN ANGELO"), at(4)),
        removal(2, at(5)),
        memberChanged(12, QStringLiteral("KB5QQ"), QStringLiteral("RENÉ"), QStringLiteral("ABILENE"), at(6)),
        unknown(QStringLiteral("AA5ZZ"), at(7)),
        clear(at(8)),
        unknown(QStringLiteral("WA5Q"), at(9)),
        netControl(QStringLiteral("ALT NET CONTROL"), QStringLiteral("JOE  K5ABC"), at(10)),
        logSaved(at(11)),
        flags(1, QStringLiteral("MT"), {}, at(11, 10)),
        flags(2, QStringLiteral("SR"), QStringLiteral("W5RLY"), at(11, 12)),
        radio(3940000, QStringLiteral("LSB"), at(11, 14)),
        trafficListed(1, QStringLiteral("K5ABC"), QStringLiteral("PRIORITY"), QStringLiteral("DALLAS"), 2,
                      QStringLiteral("12 13"), at(11, 16)),
        trafficListed(2, QStringLiteral("KB5QQ"), QStringLiteral("ROUTINE"), QStringLiteral("SAN JOSÉ"), 1, {}, at(11, 18)),
        trafficListed(3, QStringLiteral("KB5QQ"), QStringLiteral("WELFARE"), QStringLiteral("WACO"), 1, {}, at(11, 19)),
        trafficState(1, QStringLiteral("passed"), at(11, 20)),
        trafficState(3, QStringLiteral("removed"), at(11, 21)),
        lastCall(at(11, 30)),
        checkin(7, QStringLiteral("W5XYZ"), QStringLiteral("ANN"), QStringLiteral("AUSTIN"), at(12)),
        trafficListed(2, QStringLiteral("KB5QQ"), QStringLiteral("EMERGENCY"), QStringLiteral("SAN JOSÉ"), 3, {}, at(12, 10)),
        power(QStringLiteral("E"), 1, at(13)),
    };
}

QByteArray journalOf(const QList<JournalEvent> &events)
{
    // The header comes first, then each event framed around its encoding; an empty list gives the
    // header alone.
    QByteArray bytes = JournalFormat::header();
    for (const JournalEvent &e : events)
        bytes += JournalFormat::frame(e.encode());
    return bytes;
}

QList<qsizetype> recordEnds(const QList<JournalEvent> &events)
{
    QList<qsizetype> ends;
    qsizetype end = JournalFormat::HeaderSize;
    for (const JournalEvent &e : events) {
        // Each end adds FrameSize plus the encoded length to the previous one, so events encoding
        // to 10 and 20 bytes end at HeaderSize+FrameSize+10 and HeaderSize+2*FrameSize+30. These
        // offsets agree with journalOf only while frame adds exactly FrameSize bytes.
        end += JournalFormat::FrameSize + e.encode().size();
        ends.append(end);
    }
    return ends;
}

JournalNet replay(const QList<JournalEvent> &events)
{
    // The net starts default-constructed and events are applied in list order, so each later event
    // acts on what the earlier ones built.
    JournalNet net;
    for (const JournalEvent &e : events)
        net.apply(e);
    return net;
}

} // namespace JournalSamples
