#include "JournalFileTest.h"

#include "JournalSamples.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"
#include "roster/MemberRecord.h"

#include <QTest>

using namespace JournalSamples;

Q_DECLARE_METATYPE(JournalEvent)

namespace {

// The events up to the first that cannot be read, after a start and two check-ins.
QList<JournalEvent> twoCheckins()
{
    return {start(), checkin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE")),
            checkin(7, QStringLiteral("W5XYZ"))};
}

void checkKeptOnly(const JournalReading &reading, const QList<JournalEvent> &events, int kept)
{
    QCOMPARE(reading.kind, JournalReading::Kind::Journal);
    QCOMPARE(reading.records, kept);
    QCOMPARE(reading.wholeSize, kept ? recordEnds(events).at(kept - 1) : qsizetype(JournalFormat::HeaderSize));
    QVERIFY(reading.net == replay(events.first(kept)));
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY(!reading.closed);
}

} // namespace

void JournalFileTest::eventRoundTrip_data()
{
    QTest::addColumn<JournalEvent>("event");
    for (const JournalEvent &e : everyKind())
        QTest::newRow(qPrintable(QStringLiteral("type %1 at %2").arg(e.type).arg(e.time.toString()))) << e;
    const JournalStation logged{3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"),
                                QStringLiteral(" K5ABC JOE MOBILE"), {}};
    const JournalStation foreign{0, QStringLiteral("W1AW"), {}, {}, QStringLiteral(" W1AW HIRAM NEWINGTON"), at(1)};
    QTest::newRow("opened log") << openedLog({logged, foreign});
    QTest::newRow("opened empty log") << openedLog({});
    QTest::newRow("closed") << closed();
    QTest::newRow("long text") << unknown(QString(70000, u'é'));
}

void JournalFileTest::eventRoundTrip()
{
    QFETCH(JournalEvent, event);
    const std::optional<JournalEvent> back = JournalEvent::decode(event.encode());
    QVERIFY(back);
    if (event.call.toUtf8().size() > 0xFFFF) {
        // Cut to the 16-bit length at a character boundary, never into a broken character.
        QVERIFY(event.call.startsWith(back->call));
        QCOMPARE(back->call.toUtf8().size(), 0xFFFF - 1);
        return;
    }
    QVERIFY(*back == event);
    QCOMPARE(back->time, event.time);
}

void JournalFileTest::everyKindReplays()
{
    const QList<JournalEvent> events = everyKind();
    const JournalReading reading = JournalReader::read(journalOf(events));
    QCOMPARE(reading.kind, JournalReading::Kind::Journal);
    QCOMPARE(reading.records, events.size());
    QVERIFY(reading.dropped.isEmpty());
    QVERIFY(!reading.closed);
    QVERIFY(reading.offersRestore());

    const JournalNet &net = reading.net;
    QCOMPARE(net.startedAt, at(0));
    QCOMPARE(net.lastCheckinAt, at(12));
    QCOMPARE(net.checkinsFigure(), 3);
    QCOMPARE(net.stations.at(0).line, QStringLiteral(" K5ABC JOE MOBILE"));
    QCOMPARE(net.stations.at(0).checkedInAt, at(1, 5));
    // The member changed after the check-in; the line follows the change, the time stays.
    QCOMPARE(net.stations.at(1).line, QStringLiteral(" KB5QQ RENÉ ABILENE"));
    QCOMPARE(net.stations.at(1).checkedInAt, at(4));
    // Taken out and checked in again: listed last, with the second time.
    QCOMPARE(net.stations.at(2).record, 7);
    QCOMPARE(net.stations.at(2).checkedInAt, at(12));
    QCOMPARE(net.checkedInRecords(), QList<int>({3, 7, 12}));
    QCOMPARE(net.unknownCalls, QStringList{QStringLiteral("WA5Q")});
    QCOMPARE(net.powerE, 1);
    QCOMPARE(net.powerC, 1);
    QCOMPARE(net.netControlHeading, QStringLiteral("ALT NET CONTROL"));
    QCOMPARE(net.netControlCaption, QStringLiteral("JOE  K5ABC"));
    QCOMPARE(net.duplicates, 1);
}

void JournalFileTest::closingRecords_data()
{
    QTest::addColumn<QList<JournalEvent>>("events");
    QTest::addColumn<bool>("closed");
    const JournalEvent k5abc = checkin(3, QStringLiteral("K5ABC"));
    QTest::newRow("orderly end") << QList<JournalEvent>{start(), k5abc, closed()} << true;
    QTest::newRow("saved log") << QList<JournalEvent>{start(), k5abc, logSaved()} << true;
    QTest::newRow("check-in after the save") << QList<JournalEvent>{start(), logSaved(), k5abc} << false;
    QTest::newRow("net still running") << QList<JournalEvent>{start(), k5abc} << false;
}

void JournalFileTest::closingRecords()
{
    QFETCH(QList<JournalEvent>, events);
    QFETCH(bool, closed);
    const JournalReading reading = JournalReader::read(journalOf(events));
    QCOMPARE(reading.records, events.size());
    QCOMPARE(reading.closed, closed);
    QCOMPARE(reading.offersRestore(), !closed);
}

void JournalFileTest::tornAtEveryOffset()
{
    const QList<JournalEvent> events = everyKind() << closed(at(20));
    const QByteArray bytes = journalOf(events);
    const QList<qsizetype> ends = recordEnds(events);

    for (qsizetype cut = 0; cut < JournalFormat::HeaderSize; ++cut) {
        const JournalReading reading = JournalReader::read(bytes.first(cut));
        QCOMPARE(reading.kind, JournalReading::Kind::Empty);
        QCOMPARE(reading.records, 0);
        QCOMPARE(reading.dropped.size(), cut == 0 ? 0 : 1);
        QVERIFY(!reading.offersRestore());
    }
    for (qsizetype cut = JournalFormat::HeaderSize; cut <= bytes.size(); ++cut) {
        const JournalReading reading = JournalReader::read(bytes.first(cut));
        const int whole = int(std::count_if(ends.begin(), ends.end(), [cut](qsizetype end) { return end <= cut; }));
        const bool atBoundary = cut == JournalFormat::HeaderSize || ends.contains(cut);
        const JournalNet expected = replay(events.first(whole));
        QCOMPARE(reading.records, whole);
        QVERIFY2(reading.net == expected, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QCOMPARE(reading.dropped.size(), atBoundary ? 0 : 1);
        QCOMPARE(reading.wholeSize, whole ? ends.at(whole - 1) : qsizetype(JournalFormat::HeaderSize));
        const JournalEvent::Type last = whole ? events.at(whole - 1).type : JournalEvent::Start;
        const bool closes = last == JournalEvent::LogSaved || last == JournalEvent::Closed;
        QCOMPARE(reading.closed, closes && atBoundary);
        QCOMPARE(reading.offersRestore(), !expected.isEmpty() && !(closes && atBoundary));
    }
}

void JournalFileTest::damagedRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("offset");
    QTest::addColumn<char>("mask");
    // Offsets 0 to 3 are the length, 4 to 7 the checksum, 8 on the body.
    QTest::newRow("first record's type") << 0 << 8 << char(0x01);
    QTest::newRow("check-in's call") << 1 << 22 << char(0x20);
    QTest::newRow("check-in's checksum") << 2 << 5 << char(0x01);
    QTest::newRow("length made longer than the file") << 1 << 1 << char(0x01);
    QTest::newRow("length made shorter") << 1 << 0 << char(0x02);
    QTest::newRow("length past any record") << 1 << 3 << char(0x40);
    QTest::newRow("last record's time") << 16 << 10 << char(0x80);
}

void JournalFileTest::damagedRecord()
{
    QFETCH(int, record);
    QFETCH(int, offset);
    QFETCH(char, mask);
    const QList<JournalEvent> events = everyKind();
    QByteArray bytes = journalOf(events);
    const qsizetype recordStart = record ? recordEnds(events).at(record - 1) : JournalFormat::HeaderSize;
    bytes[recordStart + offset] = char(bytes.at(recordStart + offset) ^ mask);
    checkKeptOnly(JournalReader::read(bytes), events, record);
}

void JournalFileTest::unreadableRecord_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("why");
    const QByteArray unknownCall = unknown(QStringLiteral("N0NE")).encode();
    QByteArray badUtf8 = unknownCall;
    badUtf8[badUtf8.size() - 1] = char(0xFF);
    QTest::newRow("no type") << QByteArray(1, '\0') + unknownCall.mid(1) << "cannot be read";
    QTest::newRow("type past the last") << QByteArray(1, char(JournalEvent::LastType + 1)) + unknownCall.mid(1)
                                        << "cannot be read";
    QTest::newRow("byte after the fields") << unknownCall + 'x' << "cannot be read";
    QTest::newRow("fields cut short") << unknownCall.first(unknownCall.size() - 2) << "cannot be read";
    QTest::newRow("call not UTF-8") << badUtf8 << "cannot be read";
    QTest::newRow("time only") << unknownCall.first(9) << "cannot be read";
    QTest::newRow("empty body") << QByteArray() << "impossible length";
}

void JournalFileTest::unreadableRecord()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, why);
    const QList<JournalEvent> events = twoCheckins();
    const QByteArray bytes = journalOf(events) + JournalFormat::frame(body) + JournalFormat::frame(events.at(1).encode());
    const JournalReading reading = JournalReader::read(bytes);
    checkKeptOnly(reading, events, 3);
    QVERIFY2(reading.dropped.first().contains(why), qPrintable(reading.dropped.first()));
}

void JournalFileTest::impossibleOrder_data()
{
    QTest::addColumn<QList<JournalEvent>>("events");
    QTest::addColumn<int>("kept");
    const JournalEvent k5abc = checkin(3, QStringLiteral("K5ABC"));
    const JournalStation listed{3, QStringLiteral("K5ABC"), {}, {}, QStringLiteral(" K5ABC  "), {}};
    QTest::newRow("check-in before the start") << QList<JournalEvent>{k5abc, start()} << 0;
    QTest::newRow("second start") << QList<JournalEvent>{start(), k5abc, start()} << 2;
    QTest::newRow("removal past the list") << QList<JournalEvent>{start(), k5abc, removal(2)} << 2;
    QTest::newRow("removal from an empty list") << QList<JournalEvent>{start(), removal(1)} << 1;
    QTest::newRow("removal of line 0") << QList<JournalEvent>{start(), k5abc, removal(0)} << 2;
    QTest::newRow("listed member checked in again") << QList<JournalEvent>{start(), k5abc, unknown("N0NE"), k5abc} << 3;
    QTest::newRow("member of an opened log checked in again")
        << QList<JournalEvent>{start(), openedLog({listed}), k5abc} << 2;
    QTest::newRow("event after the close") << QList<JournalEvent>{start(), k5abc, closed(), unknown("N0NE")} << 3;
    QTest::newRow("tally neither E nor C") << QList<JournalEvent>{start(), k5abc, power("X", 1)} << 2;
    QTest::newRow("tally below 0") << QList<JournalEvent>{start(), power("E", -1)} << 1;
    QTest::newRow("tally past 32767") << QList<JournalEvent>{start(), power("C", 32768)} << 1;
    QTest::newRow("check-in of record 0") << QList<JournalEvent>{start(), checkin(0, "K5ABC")} << 1;
    QTest::newRow("check-in past the last slot") << QList<JournalEvent>{start(), checkin(1001, "K5ABC")} << 1;
    QTest::newRow("check-in without a call") << QList<JournalEvent>{start(), checkin(5, {})} << 1;
    QTest::newRow("unknown without a call") << QList<JournalEvent>{start(), unknown({})} << 1;
    QTest::newRow("change of record 0") << QList<JournalEvent>{start(), k5abc, memberChanged(0, "A", "B", "C")} << 2;
    QTest::newRow("opened log naming record 2000")
        << QList<JournalEvent>{start(), openedLog({{2000, "K5ABC", {}, {}, " K5ABC", {}}})} << 1;
}

void JournalFileTest::impossibleOrder()
{
    QFETCH(QList<JournalEvent>, events);
    QFETCH(int, kept);
    // Records after the impossible one are whole but no longer trusted.
    events.append(unknown(QStringLiteral("W5AFTER")));
    const JournalReading reading = JournalReader::read(journalOf(events));
    checkKeptOnly(reading, events, kept);
    QVERIFY2(reading.dropped.first().contains(QLatin1String("cannot follow")), qPrintable(reading.dropped.first()));
}

void JournalFileTest::notAJournal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray journal = journalOf(twoCheckins());
    QByteArray crlf = journal;
    crlf.replace("\x1a\n", "\x1a\r\n");
    QTest::newRow("session log") << QByteArray("3\r\n12/15/2026\r\n K5ABC JOE MOBILE\r\n");
    QTest::newRow("member file") << MemberRecord{QStringLiteral("K5ABC"), QStringLiteral("JOE"), {}}.toBytes();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("zeros") << QByteArray(4096, '\0');
    QTest::newRow("copied as text") << crlf;
    QTest::newRow("signature's first byte lost") << journal.mid(1);
    QTest::newRow("version 0") << journal.first(8) + QByteArray(4, '\0') + journal.mid(12);
}

void JournalFileTest::notAJournal()
{
    QFETCH(QByteArray, bytes);
    const JournalReading reading = JournalReader::read(bytes);
    QCOMPARE(reading.kind, JournalReading::Kind::NotJournal);
    QCOMPARE(reading.records, 0);
    QVERIFY(reading.net.isEmpty());
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY(!reading.offersRestore());
}

void JournalFileTest::emptyAndHeaderOnly()
{
    const JournalReading empty = JournalReader::read({});
    QCOMPARE(empty.kind, JournalReading::Kind::Empty);
    QVERIFY(empty.dropped.isEmpty());
    QVERIFY(!empty.offersRestore());

    const JournalReading headerOnly = JournalReader::read(JournalFormat::header());
    QCOMPARE(headerOnly.kind, JournalReading::Kind::Journal);
    QCOMPARE(headerOnly.records, 0);
    QVERIFY(headerOnly.dropped.isEmpty());
    QVERIFY(!headerOnly.offersRestore());

    // A start and nothing else: a net that held nothing yet.
    const JournalReading started = JournalReader::read(journalOf({start()}));
    QCOMPARE(started.records, 1);
    QVERIFY(!started.offersRestore());
}

void JournalFileTest::laterVersion()
{
    QByteArray bytes = journalOf(twoCheckins());
    bytes[8] = char(JournalFormat::Version + 1);
    const JournalReading reading = JournalReader::read(bytes);
    QCOMPARE(reading.kind, JournalReading::Kind::LaterVersion);
    QCOMPARE(reading.records, 0);
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY(!reading.offersRestore());
}
