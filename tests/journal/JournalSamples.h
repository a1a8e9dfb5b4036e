#pragma once

#include "journal/JournalEvent.h"
#include "journal/JournalNet.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// Events and journal files built by hand, for tests that read journals.
namespace JournalSamples {

QDateTime at(int minute, int second = 0);

JournalEvent start(const QDateTime &time = at(0));
JournalEvent checkin(int record, const QString &call, const QString &name = {}, const QString &qth = {},
                     const QDateTime &time = at(1));
JournalEvent unknown(const QString &call, const QDateTime &time = at(2));
JournalEvent duplicate(const QString &call, const QDateTime &time = at(2));
JournalEvent removal(int position, const QDateTime &time = at(3));
JournalEvent power(const QString &which, int tally, const QDateTime &time = at(4));
JournalEvent clear(const QDateTime &time = at(5));
JournalEvent openedLog(const QList<JournalStation> &stations, const QDateTime &time = at(6));
JournalEvent netControl(const QString &heading, const QString &caption, const QDateTime &time = at(7));
JournalEvent memberChanged(int record, const QString &call, const QString &name, const QString &qth,
                           const QDateTime &time = at(8));
JournalEvent logSaved(const QDateTime &time = at(9));
JournalEvent closed(const QDateTime &time = at(10));
JournalEvent flags(int position, const QString &codes, const QString &relayCall = {}, const QDateTime &time = at(11));
JournalEvent lastCall(const QDateTime &time = at(11));
JournalEvent trafficListed(int number, const QString &station, const QString &precedence, const QString &destination,
                           qint64 count, const QString &messageNumbers = {}, const QDateTime &time = at(11));
JournalEvent trafficState(int number, const QString &state, const QDateTime &time = at(11));
JournalEvent radio(qint64 frequencyHz, const QString &mode, const QDateTime &time = at(11));

// A net of every kind of event, as a run writes it (without the closing record).
QList<JournalEvent> everyKind();
// The header and the framed events.
QByteArray journalOf(const QList<JournalEvent> &events);
// The byte offset at which each framed event ends in journalOf(events).
QList<qsizetype> recordEnds(const QList<JournalEvent> &events);
// The net the events build, applied one by one.
JournalNet replay(const QList<JournalEvent> &events);

} // namespace JournalSamples
