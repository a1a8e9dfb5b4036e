#pragma once

#include "JournalNet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a journal file came to when read: the net its kept records build up, those records
// as a journal (a restored net's journal goes on from them), and a sentence naming each
// record that was left out. A record whose checksum fails or whose length is impossible
// is left out and the reading goes on at the next whole record; one that cannot be
// decoded, and one that cannot follow the records kept before it, are left out too. So
// every kept record is whole and applies to the net before it. A record cut short by a
// crash ends the reading. The search past damage does a bounded amount of work and
// says when it gave up.
class JournalReading
{
public:
    enum class Kind {
        Empty,          // no bytes, or a header cut short
        NotJournal,     // some other file
        LaterVersion,   // a journal this program cannot read
        Journal,
    };

    Kind kind = Kind::Empty;
    JournalNet net;
    int records = 0;
    // The header and the kept records, in order and framed as they were: the bytes read
    // when nothing was left out.
    QByteArray kept;
    QStringList dropped;
    // The last kept record closed the journal (an orderly end or a saved log) and
    // nothing after it was left out: the net is safe elsewhere.
    bool closed = false;

    // The net ended abnormally and left something to bring back.
    bool offersRestore() const { return kind == Kind::Journal && !closed && !net.isEmpty(); }
};

namespace JournalReader {

JournalReading read(const QByteArray &bytes);

} // namespace JournalReader
