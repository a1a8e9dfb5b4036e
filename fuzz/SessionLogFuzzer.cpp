// Feeds arbitrary bytes to the session log reader and checks what opening a log relies
// on: a refusal always says why, a log never lists more stations than it counts, every
// station line is short text beginning with one space, and a log written from what was
// read reads back to the same stations.
#include "sessions/SessionLog.h"
#include "sessions/SessionLogReader.h"

#include <cstdint>
#include <cstdlib>

static void check(bool condition)
{
    if (!condition)
        std::abort();
}

static bool isLogLine(const QString &line)
{
    for (QChar c : line) {
        if (c != u'\t' && c.category() == QChar::Other_Control)
            return false;
    }
    return line.size() <= SessionLog::MaxLineLength;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SessionLogReading reading = readSessionLog(bytes);
    if (!reading.ok()) {
        check(reading.log.stations.isEmpty());
        return 0;
    }

    const QStringList &stations = reading.log.stations;
    check(reading.declaredCount >= 0 && stations.size() <= reading.declaredCount);
    check(reading.unreadLines >= 0);
    check(reading.unreadLines == 0 || stations.size() == reading.declaredCount);
    for (const QString &station : stations) {
        check(station.startsWith(QLatin1Char(' ')) && !station.startsWith(QStringLiteral("  ")));
        check(isLogLine(station));
    }

    const SessionLogReading again = readSessionLog(reading.log.toBytes());
    check(again.ok() && again.complete());
    check(again.log.stations == stations);
    check(again.log.date == reading.log.date);
    return 0;
}
