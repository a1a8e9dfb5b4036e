#include "JournalReader.h"

#include "JournalFormat.h"

namespace JournalReader {

namespace {

QString leftOut(int record, const QString &what, qsizetype bytes)
{
    return QStringLiteral("Record %1 %2; it and the rest of the journal (%3 bytes) were left out.")
        .arg(record)
        .arg(what)
        .arg(bytes);
}

} // namespace

JournalReading read(const QByteArray &bytes)
{
    JournalReading reading;
    switch (JournalFormat::headerKind(bytes)) {
    case JournalFormat::HeaderKind::NotJournal:
        reading.kind = JournalReading::Kind::NotJournal;
        reading.dropped.append(QStringLiteral("The file is not a journal."));
        return reading;
    case JournalFormat::HeaderKind::LaterVersion:
        reading.kind = JournalReading::Kind::LaterVersion;
        reading.dropped.append(QStringLiteral("The journal was written by a later version of the program."));
        return reading;
    case JournalFormat::HeaderKind::Torn:
        if (!bytes.isEmpty())
            reading.dropped.append(QStringLiteral("The journal ends inside its header."));
        return reading;
    case JournalFormat::HeaderKind::Journal:
        break;
    }

    reading.kind = JournalReading::Kind::Journal;
    qsizetype pos = JournalFormat::HeaderSize;
    bool lastCloses = false;
    while (pos < bytes.size()) {
        const int number = reading.records + 1;
        const qsizetype rest = bytes.size() - pos;
        if (rest < JournalFormat::FrameSize) {
            reading.dropped.append(QStringLiteral("The last record was cut short; %1 bytes were left out.").arg(rest));
            break;
        }
        const quint32 size = JournalFormat::readU32(bytes.constData() + pos);
        const quint32 crc = JournalFormat::readU32(bytes.constData() + pos + 4);
        if (size == 0 || size > JournalFormat::MaxBodySize) {
            reading.dropped.append(leftOut(number, QStringLiteral("has an impossible length"), rest));
            break;
        }
        if (rest - JournalFormat::FrameSize < qsizetype(size)) {
            reading.dropped.append(QStringLiteral("The last record was cut short; %1 bytes were left out.").arg(rest));
            break;
        }
        const QByteArray body = bytes.sliced(pos + JournalFormat::FrameSize, size);
        if (JournalFormat::crc32(body.constData(), body.size()) != crc) {
            reading.dropped.append(leftOut(number, QStringLiteral("is damaged (its checksum does not match)"), rest));
            break;
        }
        const std::optional<JournalEvent> event = JournalEvent::decode(body);
        if (!event) {
            reading.dropped.append(leftOut(number, QStringLiteral("cannot be read"), rest));
            break;
        }
        if (QString why = reading.net.apply(*event); !why.isEmpty()) {
            reading.dropped.append(leftOut(number, QStringLiteral("cannot follow the ones before it (%1)").arg(why), rest));
            break;
        }
        ++reading.records;
        pos += JournalFormat::FrameSize + size;
        reading.wholeSize = pos;
        lastCloses = event->type == JournalEvent::Closed || event->type == JournalEvent::LogSaved;
    }
    if (reading.records == 0)
        reading.wholeSize = JournalFormat::HeaderSize;
    reading.closed = lastCloses && reading.dropped.isEmpty();
    return reading;
}

} // namespace JournalReader
