#include "JournalReader.h"

#include "JournalFormat.h"

namespace JournalReader {

namespace {

// One sentence each for this many records left out; the rest are counted in one more.
constexpr int MaxToldRecords = 5;
// The search for whole records past damage checks at most this many bytes for each byte
// of the journal, so that a damaged or foreign file is read about as fast as a whole one.
constexpr qint64 SearchBudgetPerByte = 2;

// What stands at one position of the journal.
enum class Frame {
    Whole,          // a length that fits and a body that matches its checksum
    Short,          // a length running past the end, or no room for a frame at all
    BadLength,      // a length no record has
    BadChecksum,    // a body that does not match its checksum
};

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : bytes_(bytes), budget_(SearchBudgetPerByte * bytes.size()), keptEnd_(JournalFormat::HeaderSize)
    {
    }

    JournalReading read();

private:
    quint32 lengthAt(qsizetype pos) const { return JournalFormat::readU32(bytes_.constData() + pos); }
    Frame frameAt(qsizetype pos) const;
    bool looksLikeFrame(qsizetype pos) const;
    bool isWholeFrameAt(qsizetype pos);
    qsizetype nextWholeFrame(qsizetype damaged, Frame frame);
    void readRecord(qsizetype pos, quint32 size);
    void keep(qsizetype pos, quint32 size);
    void leaveOut(const QString &sentence);
    void tellDamage(qsizetype pos, Frame frame, qsizetype next);

    const QByteArray &bytes_;
    JournalReading reading_;
    int number_ = 1;            // the record at hand, from 1
    qint64 budget_;
    bool gaveUp_ = false;
    int leftOut_ = 0;
    bool lastCloses_ = false;
    bool leftOutSinceKept_ = false;
    // The records kept so far are the bytes up to keptEnd_, until one is left out before
    // another is kept: from then on each kept record is copied after the others.
    qsizetype keptEnd_;
    bool copying_ = false;
};

Frame Reader::frameAt(qsizetype pos) const
{
    const qsizetype rest = bytes_.size() - pos;
    if (rest < JournalFormat::FrameSize)
        return Frame::Short;
    const quint32 size = lengthAt(pos);
    if (size < quint32(JournalEvent::MinBodySize) || size > JournalFormat::MaxBodySize)
        return Frame::BadLength;
    if (rest - JournalFormat::FrameSize < qsizetype(size))
        return Frame::Short;
    const quint32 crc = JournalFormat::readU32(bytes_.constData() + pos + 4);
    if (JournalFormat::crc32(bytes_.constData() + pos + JournalFormat::FrameSize, size) != crc)
        return Frame::BadChecksum;
    return Frame::Whole;
}

// A length a record can have, that fits in what is left, before a known event type: only
// there is a record worth its checksum.
bool Reader::looksLikeFrame(qsizetype pos) const
{
    if (bytes_.size() - pos < JournalFormat::FrameSize + JournalEvent::MinBodySize)
        return false;
    const quint32 size = lengthAt(pos);
    if (size < quint32(JournalEvent::MinBodySize) || size > JournalFormat::MaxBodySize
        || bytes_.size() - pos - JournalFormat::FrameSize < qsizetype(size))
        return false;
    const quint8 type = quint8(bytes_.at(pos + JournalFormat::FrameSize));
    return type >= JournalEvent::Start && type <= JournalEvent::LastType;
}

bool Reader::isWholeFrameAt(qsizetype pos)
{
    if (gaveUp_ || !looksLikeFrame(pos))
        return false;
    const quint32 size = lengthAt(pos);
    if (budget_ < size) {
        gaveUp_ = true;
        return false;
    }
    budget_ -= size;
    return frameAt(pos) == Frame::Whole;
}

// Where the first whole record after the damaged one at `damaged` begins; the end of the
// journal when the damaged one was the last; -1 when none was found.
qsizetype Reader::nextWholeFrame(qsizetype damaged, Frame frame)
{
    // A record damaged in its body or checksum still has its length: try its end first.
    if (frame != Frame::Short) {
        const qsizetype end = damaged + JournalFormat::FrameSize + lengthAt(damaged);
        if (end == bytes_.size() && frame == Frame::BadChecksum)
            return end;
        if (end < bytes_.size() && isWholeFrameAt(end))
            return end;
    }
    const qsizetype last = bytes_.size() - JournalFormat::FrameSize - JournalEvent::MinBodySize;
    constexpr quint8 TopLengthByte = JournalFormat::MaxBodySize >> 24;
    for (qsizetype pos = damaged + 1; pos <= last && !gaveUp_; ++pos) {
        // Most positions fail on the top byte of their length alone.
        if (quint8(bytes_.at(pos + 3)) <= TopLengthByte && isWholeFrameAt(pos))
            return pos;
    }
    return -1;
}

void Reader::leaveOut(const QString &sentence)
{
    leftOutSinceKept_ = true;
    if (++leftOut_ <= MaxToldRecords)
        reading_.dropped.append(sentence);
}

void Reader::keep(qsizetype pos, quint32 size)
{
    const qsizetype end = pos + JournalFormat::FrameSize + size;
    if (!copying_ && pos != keptEnd_) {
        reading_.kept = bytes_.first(keptEnd_);
        copying_ = true;
    }
    if (copying_)
        reading_.kept.append(bytes_.constData() + pos, end - pos);
    else
        keptEnd_ = end;
    ++reading_.records;
    leftOutSinceKept_ = false;
}

void Reader::readRecord(qsizetype pos, quint32 size)
{
    const QByteArray body = QByteArray::fromRawData(bytes_.constData() + pos + JournalFormat::FrameSize, size);
    const std::optional<JournalEvent> event = JournalEvent::decode(body);
    if (!event) {
        leaveOut(QStringLiteral("Record %1 cannot be read; it was left out.").arg(number_));
        return;
    }
    if (const QString why = reading_.net.apply(*event); !why.isEmpty()) {
        leaveOut(QStringLiteral("Record %1 cannot follow the ones before it (%2); it was left out.").arg(number_).arg(why));
        return;
    }
    keep(pos, size);
    lastCloses_ = event->type == JournalEvent::Closed || event->type == JournalEvent::LogSaved;
}

void Reader::tellDamage(qsizetype pos, Frame frame, qsizetype next)
{
    const qsizetype rest = bytes_.size() - pos;
    if (next < 0 && frame == Frame::Short && !gaveUp_) {
        leaveOut(QStringLiteral("The last record was cut short; %1 bytes were left out.").arg(rest));
        return;
    }
    const QString damage = QStringLiteral("Record %1 is damaged (%2); ")
                               .arg(number_)
                               .arg(frame == Frame::Short       ? QStringLiteral("its length runs past the end of the journal")
                                    : frame == Frame::BadLength ? QStringLiteral("its length is impossible")
                                                                : QStringLiteral("its checksum does not match"));
    if (gaveUp_)
        leaveOut(damage + QStringLiteral("the search for whole records after it stopped, and the rest of the journal "
                                         "(%1 bytes) was left out.").arg(rest));
    else if (next < 0)
        leaveOut(damage + QStringLiteral("it and the rest of the journal (%1 bytes) were left out.").arg(rest));
    else if (frame != Frame::Short && next == pos + JournalFormat::FrameSize + lengthAt(pos))
        leaveOut(damage + QStringLiteral("it was left out."));
    else
        leaveOut(damage + QStringLiteral("the %1 bytes from it to the next whole record were left out.").arg(next - pos));
}

JournalReading Reader::read()
{
    reading_.kind = JournalReading::Kind::Journal;
    qsizetype pos = JournalFormat::HeaderSize;
    while (pos < bytes_.size()) {
        const Frame frame = frameAt(pos);
        if (frame == Frame::Whole) {
            readRecord(pos, lengthAt(pos));
            pos += JournalFormat::FrameSize + lengthAt(pos);
        } else {
            const qsizetype next = nextWholeFrame(pos, frame);
            tellDamage(pos, frame, next);
            if (next < 0)
                break;
            pos = next;
        }
        ++number_;
    }
    if (leftOut_ > MaxToldRecords) {
        const int untold = leftOut_ - MaxToldRecords;
        reading_.dropped.append(untold == 1 ? QStringLiteral("1 more record was left out as well.")
                                            : QStringLiteral("%1 more records were left out as well.").arg(untold));
    }
    if (!copying_)
        reading_.kept = keptEnd_ == bytes_.size() ? bytes_ : bytes_.first(keptEnd_);
    // A shared net's entries the server never confirmed are safe nowhere else.
    reading_.closed = lastCloses_ && !leftOutSinceKept_ && reading_.net.sharing.unconfirmed.isEmpty();
    return reading_;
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
    return Reader(bytes).read();
}

} // namespace JournalReader
