#pragma once

#include <QByteArray>

#include <cstdint>

// The bytes of a journal file. A 12-byte header (an 8-byte signature, the format
// version and two reserved bytes) is followed by records, each framed as
//   length (4 bytes) | CRC-32 of the body (4 bytes) | body (length bytes),
// integers little-endian. A record whose frame runs past the end of the file was torn
// by a crash; one whose CRC does not match its body was damaged. Either way it is never
// read as an event.
namespace JournalFormat {

constexpr int HeaderSize = 12;
constexpr int FrameSize = 8;
constexpr quint16 Version = 1;
// Above the largest body the program writes (an opened log of the largest session log,
// some 16 million bytes at most; checked where events are encoded). The writer refuses
// anything longer, so the reader never meets a record it was given and cannot read.
constexpr quint32 MaxBodySize = 16 * 1024 * 1024;
// The writer stops before a journal passes this size and the reader reads this much, so
// every journal written is read whole. A net writes some kilobytes; opening the largest
// session log adds at most one largest record.
constexpr qint64 MaxJournalSize = 64 * 1024 * 1024;

QByteArray header();
// What the first bytes of a file are: a journal header this program reads, the start of
// one cut short, one of a later version, or something else altogether.
enum class HeaderKind { Journal, Torn, LaterVersion, NotJournal };
HeaderKind headerKind(const QByteArray &bytes);

QByteArray frame(const QByteArray &body);
quint32 crc32(const char *data, qsizetype size);
quint32 readU32(const char *bytes);

} // namespace JournalFormat
