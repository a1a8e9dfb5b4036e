#include "JournalFormat.h"

#include <array>

namespace JournalFormat {

namespace {

// The signature catches a file that is no journal, and one that passed through a
// text-mode copy (the CR LF, the lone LF and the end-of-file character change).
constexpr char Signature[] = "\x89KNJ\r\n\x1a\n";
constexpr int SignatureSize = 8;

constexpr std::array<quint32, 256> crcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> CrcTable = crcTable();

void appendU32(QByteArray &bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i)));
}

} // namespace

QByteArray header()
{
    QByteArray bytes(Signature, SignatureSize);
    bytes.append(char(Version & 0xFF));
    bytes.append(char(Version >> 8));
    bytes.append(2, '\0');
    return bytes;
}

HeaderKind headerKind(const QByteArray &bytes)
{
    const QByteArray expected = header();
    const qsizetype seen = qMin<qsizetype>(bytes.size(), SignatureSize);
    if (bytes.first(seen) != expected.first(seen))
        return HeaderKind::NotJournal;
    if (bytes.size() < HeaderSize)
        return HeaderKind::Torn;
    const quint16 version = quint16(quint8(bytes.at(8)) | quint8(bytes.at(9)) << 8);
    if (version > Version)
        return HeaderKind::LaterVersion;
    if (version < 1)
        return HeaderKind::NotJournal;
    return HeaderKind::Journal;
}

QByteArray frame(const QByteArray &body)
{
    QByteArray bytes;
    bytes.reserve(FrameSize + body.size());
    appendU32(bytes, quint32(body.size()));
    appendU32(bytes, crc32(body.constData(), body.size()));
    bytes.append(body);
    return bytes;
}

quint32 crc32(const char *data, qsizetype size)
{
    // A plain pointer keeps the loop as fast in a debug build as in a release one.
    const quint32 *table = CrcTable.data();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

quint32 readU32(const char *bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(bytes[i])) << (8 * i);
    return value;
}

} // namespace JournalFormat
