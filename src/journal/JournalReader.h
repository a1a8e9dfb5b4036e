#pragma once

#include "JournalNet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a journal file came to when read: the net its whole records build up, how many
// bytes from the start hold those records (a restored net's journal goes on from them),
// and one sentence for each thing that was left out. A record cut short by a crash, one
// whose checksum fails, one that cannot be decoded and one that cannot follow the records
// before it all end the reading there: what came before is whole and consistent, and
// nothing after a damaged record is trusted.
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
    qsizetype wholeSize = 0;
    QStringList dropped;
    // The last whole record closed the journal (an orderly end or a saved log) and
    // nothing after it was lost: the net is safe elsewhere.
    bool closed = false;

    // The net ended abnormally and left something to bring back.
    bool offersRestore() const { return kind == Kind::Journal && !closed && !net.isEmpty(); }
};

namespace JournalReader {

JournalReading read(const QByteArray &bytes);

} // namespace JournalReader
