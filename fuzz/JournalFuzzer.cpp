// Feeds arbitrary bytes to the journal reader and checks what a restore relies on: the
// records it kept read back to the same net with nothing dropped, the marks match
// the listed members, a net is offered only when it was not closed, and the export of the
// net is well-formed.
#include "journal/JournalReader.h"
#include "journal/NetCsv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

static void check(bool condition)
{
    if (!condition)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JournalReading reading = JournalReader::read(bytes);
    check(reading.records >= 0);
    check(reading.kept.size() <= bytes.size());
    check(!reading.offersRestore() || (!reading.closed && reading.kind == JournalReading::Kind::Journal));
    check(reading.kind == JournalReading::Kind::Journal || reading.records == 0);

    if (reading.kind == JournalReading::Kind::Journal) {
        const JournalReading whole = JournalReader::read(reading.kept);
        check(whole.records == reading.records);
        check(whole.dropped.isEmpty());
        check(whole.net == reading.net);
        check(reading.dropped.isEmpty() == (reading.kept == bytes));
    }

    const JournalNet &net = reading.net;
    check(net.checkinsFigure() == net.stations.size());
    for (int record : net.checkedInRecords()) {
        check(record >= 1 && record <= 1000);
        check(std::any_of(net.stations.begin(), net.stations.end(),
                          [record](const JournalStation &s) { return s.record == record; }));
    }
    check(net.powerE >= 0 && net.powerC >= 0);

    const QByteArray csv = NetCsv::toBytes(NetCsv::rowsOf(net));
    check(csv.startsWith(NetCsv::byteOrderMark() + NetCsv::header()));
    check(csv.count("\r\n") >= net.stations.size() + 1);
    return 0;
}
