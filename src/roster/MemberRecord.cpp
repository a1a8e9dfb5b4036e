/*
 * Converts between one fixed-width member record and its three text fields. Each field is decoded
 * from or encoded to Windows-1252 at its fixed offset, with space trimming on reading and space
 * padding on writing.
 */
#include "MemberRecord.h"

#include "Windows1252.h"

namespace {

QString field(const QByteArray &record, int offset, int width)
{
    return trimSpaces(Windows1252::decode(record.mid(offset, width)));
}

QByteArray padded(const QString &value, int width)
{
    // Windows-1252 uses one byte per character, so at most width bytes come out and the padding
    // count is never negative.
    QByteArray bytes = Windows1252::encode(value.left(width));
    bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

} // namespace

QString trimSpaces(const QString &text)
{
    // Only the space character is stripped: "  A B \t " loses its leading spaces and the single
    // trailing space, keeping "A B \t".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

MemberRecord MemberRecord::fromBytes(const QByteArray &bytes)
{
    QByteArray record = bytes.left(Size);
    // Padding a short input to 46 bytes keeps every field's offset inside the data; longer input
    // is cut to one record.
    record.append(QByteArray(Size - record.size(), ' '));
    return {field(record, 0, CallWidth), field(record, CallWidth, NameWidth),
            field(record, CallWidth + NameWidth, QthWidth)};
}

MemberRecord MemberRecord::asStored() const
{
    // A round trip through Windows-1252 turns each character it cannot hold into "?".
    const auto storable = [](const QString &text) { return Windows1252::decode(Windows1252::encode(text)); };
    return {storable(call), storable(name), storable(qth)};
}

QByteArray MemberRecord::toBytes() const
{
    return padded(call, CallWidth) + padded(name, NameWidth) + padded(qth, QthWidth);
}
