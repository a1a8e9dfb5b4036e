#include "JournalEvent.h"

#include "JournalFormat.h"
#include "roster/MemberRecord.h"
#include "sessions/SessionLog.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 NoTime = std::numeric_limits<qint64>::min();

// Little-endian fields appended to a byte array.
class FieldWriter
{
public:
    QByteArray bytes;

    void u8(quint8 value) { bytes.append(char(value)); }
    void u16(quint16 value)
    {
        for (int i = 0; i < 2; ++i)
            bytes.append(char(value >> (8 * i)));
    }
    void i32(qint32 value)
    {
        const auto raw = quint32(value);
        for (int i = 0; i < 4; ++i)
            bytes.append(char(raw >> (8 * i)));
    }
    void i64(qint64 value)
    {
        const auto raw = quint64(value);
        for (int i = 0; i < 8; ++i)
            bytes.append(char(raw >> (8 * i)));
    }
    void time(const QDateTime &time) { i64(time.isValid() ? time.toMSecsSinceEpoch() : NoTime); }
    // UTF-8 with a 16-bit length; a text longer than that is cut at a character boundary.
    void text(const QString &text)
    {
        QByteArray utf8 = text.toUtf8();
        if (utf8.size() > 0xFFFF) {
            qsizetype cut = 0xFFFF;
            while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
                --cut;
            utf8.truncate(cut);
        }
        u16(quint16(utf8.size()));
        bytes.append(utf8);
    }
    void data(const QByteArray &data)
    {
        i32(qint32(data.size()));
        bytes.append(data);
    }
};

// Reads the fields back; once a read runs past the end every later read fails too.
class FieldReader
{
public:
    explicit FieldReader(const QByteArray &bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    quint64 unsignedOf(int size)
    {
        if (!ok_ || bytes_.size() - pos_ < size) {
            ok_ = false;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value |= quint64(quint8(bytes_.at(pos_ + i))) << (8 * i);
        pos_ += size;
        return value;
    }
    quint8 u8() { return quint8(unsignedOf(1)); }
    quint16 u16() { return quint16(unsignedOf(2)); }
    qint32 i32() { return qint32(quint32(unsignedOf(4))); }
    qint64 i64() { return qint64(unsignedOf(8)); }
    QDateTime time()
    {
        const qint64 ms = i64();
        return ms == NoTime ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
    }
    QString text()
    {
        const quint16 size = u16();
        if (!ok_ || bytes_.size() - pos_ < size) {
            ok_ = false;
            return {};
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(QByteArrayView(bytes_).sliced(pos_, size));
        pos_ += size;
        if (utf8.hasError())
            ok_ = false;
        return decoded;
    }
    QByteArray data()
    {
        const qint32 size = i32();
        if (!ok_ || size < 0 || bytes_.size() - pos_ < size) {
            ok_ = false;
            return {};
        }
        QByteArray read = bytes_.mid(pos_, size);
        pos_ += size;
        return read;
    }

private:
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

void writeMember(FieldWriter &out, const QString &call, const QString &name, const QString &qth)
{
    out.text(call);
    out.text(name);
    out.text(qth);
}

// The largest body the program writes, from the bounds of what it records. Every event
// but an opened log is a type, a time, a number, a figure and at most four texts of 16-bit length.
// An opened log holds at most MaxStations stations read from one session log; a station
// of c characters there (and a line break: c + 1 bytes of the log) carries its line, of
// at most 1 + 3c bytes as UTF-8 (Windows-1252 takes at most three), and either the call
// and name cut from that line (at most 3c) or the member's fields as the member file
// holds them. So a station is at most Fixed + 1 + Member + 6c, and with the c + 1 summed
// over the stations within the log's size, the whole is largest with the most stations.
constexpr qint64 largestOpenedLog()
{
    constexpr qint64 Utf8 = 3;
    constexpr qint64 Fixed = 4 + 4 * 2 + 8;   // record, four text lengths, time
    constexpr qint64 Member = Utf8 * (MemberRecord::CallWidth + MemberRecord::NameWidth + MemberRecord::QthWidth);
    constexpr qint64 Stations = JournalEvent::MaxStations;
    constexpr qint64 Header = JournalEvent::MinBodySize + 2;
    return Header + Stations * (Fixed + 1 + Member - 2 * Utf8) + 2 * Utf8 * SessionLog::MaxFileSize;
}

constexpr qint64 largestOtherEvent()
{
    return JournalEvent::MinBodySize + 4 + 8 + 4 * (2 + 0xFFFF);
}

// A sent event of a shared net: three short texts and a body the size of the largest event.
constexpr qint64 largestSentEvent()
{
    constexpr qint64 Text = 2 + 3 * JournalEvent::MaxSharedTextSize;
    return JournalEvent::MinBodySize + 3 * Text + 4 + std::max(largestOpenedLog(), largestOtherEvent());
}

static_assert(largestOpenedLog() <= JournalFormat::MaxBodySize && largestOtherEvent() <= JournalFormat::MaxBodySize
                  && largestSentEvent() <= JournalFormat::MaxBodySize,
              "the journal's reader would refuse a record its writer makes");

} // namespace

qint64 JournalEvent::largestBody()
{
    return std::max(largestOpenedLog(), largestOtherEvent());
}

QByteArray JournalEvent::encode() const
{
    FieldWriter out;
    out.u8(type);
    out.time(time);
    switch (type) {
    case Checkin:
    case MemberChanged:
        out.i32(number);
        writeMember(out, call, name, qth);
        break;
    case Unknown:
    case Duplicate:
        out.text(call);
        break;
    case Removal:
        out.i32(number);
        break;
    case PowerTally:
        out.text(text);
        out.i32(number);
        break;
    case NetControl:
        out.text(text);
        out.text(call);
        break;
    case OpenedLog:
        out.u16(quint16(qMin<qsizetype>(stations.size(), MaxStations)));
        for (const JournalStation &s : stations.first(qMin<qsizetype>(stations.size(), MaxStations))) {
            out.i32(s.record);
            writeMember(out, s.call, s.name, s.qth);
            out.text(s.line);
            out.time(s.checkedInAt);
        }
        break;
    case FlagsSet:
        out.i32(number);
        out.text(text);
        out.text(call);
        // The flags before, only in the form a shared net sends; the journal's own
        // records stay as they always were.
        if (!name.isEmpty() || !qth.isEmpty()) {
            out.text(name);
            out.text(qth);
        }
        break;
    case TrafficListed:
        out.i32(number);
        out.text(call);
        out.text(text);
        out.text(name);
        out.text(qth);
        out.i64(figure);
        break;
    case TrafficState:
        out.i32(number);
        out.text(text);
        break;
    case Radio:
        out.i64(figure);
        out.text(text);
        break;
    case SharedNet:
        out.i64(figure);
        out.text(text);
        out.text(call);
        break;
    case SharedSent:
        out.text(text);
        out.text(call);
        out.text(name);
        out.data(data);
        break;
    case SharedConfirmed:
        out.text(text);
        break;
    case Start:
    case Clear:
    case LogSaved:
    case Closed:
    case LastCall:
        break;
    }
    return out.bytes;
}

std::optional<JournalEvent> JournalEvent::decode(const QByteArray &body)
{
    FieldReader in(body);
    JournalEvent event;
    const quint8 type = in.u8();
    if (type < Start || type > LastType)
        return std::nullopt;
    event.type = Type(type);
    event.time = in.time();
    switch (event.type) {
    case Checkin:
    case MemberChanged:
        event.number = in.i32();
        event.call = in.text();
        event.name = in.text();
        event.qth = in.text();
        break;
    case Unknown:
    case Duplicate:
        event.call = in.text();
        break;
    case Removal:
        event.number = in.i32();
        break;
    case PowerTally:
        event.text = in.text();
        event.number = in.i32();
        break;
    case NetControl:
        event.text = in.text();
        event.call = in.text();
        break;
    case OpenedLog:
        for (int n = in.u16(); n > 0 && in.ok(); --n) {
            JournalStation s;
            s.record = in.i32();
            s.call = in.text();
            s.name = in.text();
            s.qth = in.text();
            s.line = in.text();
            s.checkedInAt = in.time();
            event.stations.append(s);
        }
        break;
    case FlagsSet:
        event.number = in.i32();
        event.text = in.text();
        event.call = in.text();
        if (!in.atEnd()) {
            event.name = in.text();
            event.qth = in.text();
            // Written only when one is there: two empty texts are no event the program writes.
            if (event.name.isEmpty() && event.qth.isEmpty())
                return std::nullopt;
        }
        break;
    case TrafficListed:
        event.number = in.i32();
        event.call = in.text();
        event.text = in.text();
        event.name = in.text();
        event.qth = in.text();
        event.figure = in.i64();
        break;
    case TrafficState:
        event.number = in.i32();
        event.text = in.text();
        break;
    case Radio:
        event.figure = in.i64();
        event.text = in.text();
        break;
    case SharedNet:
        event.figure = in.i64();
        event.text = in.text();
        event.call = in.text();
        break;
    case SharedSent:
        event.text = in.text();
        event.call = in.text();
        event.name = in.text();
        event.data = in.data();
        break;
    case SharedConfirmed:
        event.text = in.text();
        break;
    case Start:
    case Clear:
    case LogSaved:
    case Closed:
    case LastCall:
        break;
    }
    if (!in.ok() || !in.atEnd() || !event.time.isValid())
        return std::nullopt;
    return event;
}
