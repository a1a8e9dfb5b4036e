/*
 * Tests the journal's byte format and JournalReader. Each event kind must survive encode and
 * decode. Reading a journal must rebuild the net as replaying its events would, keep the bytes of
 * the records it read, and say in a sentence what it left out. The cases cover closing records, a
 * cut at every byte, flipped bits, framed bodies that cannot be decoded, records that cannot
 * follow the ones before, a bounded search past damage, and files that are not a journal, are
 * empty or come from a later version. The events and byte images come from JournalSamples:
 * journalOf frames events after a header, recordEnds gives each record's end offset, and replay
 * builds the expected net.
 */
#include "JournalFileTest.h"

#include "JournalSamples.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"
#include "roster/MemberRecord.h"

#include <QElapsedTimer>
#include <QTest>

using namespace JournalSamples;

// Lets a JournalEvent be a QTest data column and travel in a QVariant.
Q_DECLARE_METATYPE(JournalEvent)

namespace {

// The events up to the first that cannot be read, after a start and two check-ins.
QList<JournalEvent> twoCheckins()
{
    return {start(), checkin(3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE")),
            checkin(7, QStringLiteral("W5XYZ"))};
}

// The events but those at `left` (in order), and the sentences telling what was left out,
// each beginning as in `told`.
void checkKept(const JournalReading &reading, const QList<JournalEvent> &events, const QList<int> &left,
               const QStringList &told)
{
    // The expected survivors are the events whose indexes are not in left, kept in their order.
    QList<JournalEvent> kept;
    for (int i = 0; i < events.size(); ++i) {
        if (!left.contains(i))
            kept.append(events.at(i));
    }
    QCOMPARE(reading.kind, JournalReading::Kind::Journal);
    QCOMPARE(reading.records, kept.size());
    // The net read must equal a fresh replay of only the survivors, so a left-out record leaves no
    // trace in it.
    QVERIFY(reading.net == replay(kept));
    // A restored journal goes on from exactly the records read, framed again.
    QCOMPARE(reading.kept, journalOf(kept));
    // There must be one sentence per entry in told, matched only by its start, so each row pins
    // just the part it is about.
    QCOMPARE(reading.dropped.size(), told.size());
    for (int i = 0; i < told.size(); ++i)
        QVERIFY2(reading.dropped.at(i).startsWith(told.at(i)), qPrintable(reading.dropped.at(i)));
    // None of the nets built here end with a closing record.
    QVERIFY(!reading.closed);
}

// A short net whose records are easy to tell apart; a removal by position follows the
// check-ins it counts on.
QList<JournalEvent> damageNet()
{
    return {start(),
            checkin(3, QStringLiteral("K5ABC")),
            checkin(7, QStringLiteral("W5XYZ")),
            unknown(QStringLiteral("N0NE")),
            checkin(12, QStringLiteral("KB5Q")),
            removal(3),
            power(QStringLiteral("E"), 2),
            unknown(QStringLiteral("AA5ZZ")),
            checkin(20, QStringLiteral("W5LAST"))};
}

} // namespace

// A flipped bit: `offset` counts from the start of record `record` (from 0), whose
// length is at offsets 0 to 3, its checksum at 4 to 7 and its body from 8.
struct Flip
{
    // The record's index, counted from 0 as the events are.
    int record;
    int offset;
    // The bits XORed into the chosen byte.
    quint8 mask;
};
// Lets a list of flips be a data column.
Q_DECLARE_METATYPE(QList<Flip>)

void JournalFileTest::eventRoundTrip_data()
{
    // One row per sample of everyKind, named by its type and time, then cases those samples do not
    // cover.
    QTest::addColumn<JournalEvent>("event");
    for (const JournalEvent &e : everyKind())
        QTest::newRow(qPrintable(QStringLiteral("type %1 at %2").arg(e.type).arg(e.time.toString()))) << e;
    const JournalStation logged{3, QStringLiteral("K5ABC"), QStringLiteral("JOE"), QStringLiteral("MOBILE"),
                                QStringLiteral(" K5ABC JOE MOBILE"), {}, {}, false};
    // A station of an opened log with record 0 and a check-in time, beside a member with record 3
    // and no time.
    const JournalStation foreign{0, QStringLiteral("W1AW"), {}, {}, QStringLiteral(" W1AW HIRAM NEWINGTON"), at(1), {}, false};
    QTest::newRow("opened log") << openedLog({logged, foreign});
    QTest::newRow("opened empty log") << openedLog({});
    QTest::newRow("closed") << closed();
    // 70000 copies of a two-byte UTF-8 character make a call of 140000 bytes, more than a 16-bit
    // length holds, so eventRoundTrip takes its cutting branch for this row.
    QTest::newRow("long text") << unknown(QString(70000, u'é'));
    JournalEvent sharedFlags = flags(2, QStringLiteral("MT"), {}, at(1));
    sharedFlags.name = QStringLiteral("T");
    // The same flags event is tried once with the flags before held in name, then with the relay
    // before held in qth.
    QTest::newRow("flags with those before (a shared net's)") << sharedFlags;
    sharedFlags.name.clear();
    sharedFlags.qth = QStringLiteral("W9REL");
    QTest::newRow("flags with the relay before") << sharedFlags;

    JournalEvent sharedNet;
    sharedNet.type = JournalEvent::SharedNet;
    sharedNet.time = at(1);
    sharedNet.figure = 42;
    sharedNet.text = QStringLiteral("Monday net");
    sharedNet.call = QStringLiteral("K5ABC/1F2E");
    QTest::newRow("shared net") << sharedNet;
    JournalEvent sent;
    sent.type = JournalEvent::SharedSent;
    sent.time = at(2);
    sent.text = QStringLiteral("0b9c-7");
    sent.call = QStringLiteral("net");
    sent.name = QStringLiteral("W5XYZ");
    // The data field must keep NUL bytes, including trailing ones.
    sent.data = unknown(QStringLiteral("W5XYZ")).encode() + QByteArray(3, '\0');
    QTest::newRow("sent event, its body holding NULs") << sent;
    // 200000 bytes of data must come back whole: only the call is checked for the 16-bit cut, so
    // data has no such limit.
    sent.data = QByteArray(200000, 'x');
    QTest::newRow("sent event past a text's length") << sent;
    JournalEvent confirmed;
    confirmed.type = JournalEvent::SharedConfirmed;
    confirmed.time = at(3);
    confirmed.text = QStringLiteral("0b9c-7");
    QTest::newRow("confirmed") << confirmed;
}

void JournalFileTest::eventRoundTrip()
{
    QFETCH(JournalEvent, event);
    // Decoding what encode wrote must give back an event.
    const std::optional<JournalEvent> back = JournalEvent::decode(event.encode());
    QVERIFY(back);
    if (event.call.toUtf8().size() > 0xFFFF) {
        // Cut to the 16-bit length at a character boundary, never into a broken character.
        QVERIFY(event.call.startsWith(back->call));
        QCOMPARE(back->call.toUtf8().size(), 0xFFFF - 1);
        return;
    }
    QVERIFY(*back == event);
    // The time is also compared on its own, so a mismatch there is reported with both values.
    QCOMPARE(back->time, event.time);
}

void JournalFileTest::everyKindReplays()
{
    const QList<JournalEvent> events = everyKind();
    // A whole journal of every kind reads with no record dropped; it does not end closed, so
    // restore is offered.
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
    // checkedInRecords lists the member records in listing order, the one checked in again last.
    QCOMPARE(net.checkedInRecords(), QList<int>({3, 7, 12}));
    QCOMPARE(net.unknownCalls, QStringList{QStringLiteral("WA5Q")});
    QCOMPARE(net.powerE, 1);
    QCOMPARE(net.powerC, 1);
    QCOMPARE(net.netControlHeading, QStringLiteral("ALT NET CONTROL"));
    QCOMPARE(net.netControlCaption, QStringLiteral("JOE  K5ABC"));
    QCOMPARE(net.duplicates, 1);
    // rechecks pairs each re-check's call with its time.
    QCOMPARE(net.rechecks, (QList<std::pair<QString, QDateTime>>{{QStringLiteral("K5ABC"), at(2, 30)}}));

    // Flags follow their lines; the check-in after the last call is late.
    QCOMPARE(net.stations.at(0).flags.toText(), QStringLiteral("MT"));
    QCOMPARE(net.stations.at(1).flags.toText(), QStringLiteral("SR W5RLY"));
    QCOMPARE(net.stations.at(2).flags.toText(), QString());
    QCOMPARE(net.lastCallAt, at(11, 30));
    QVERIFY(!net.stations.at(1).late);
    QVERIFY(net.stations.at(2).late);
    QCOMPARE(net.frequencyHz, 3940000);
    QCOMPARE(net.mode, QStringLiteral("LSB"));

    // The removed listing is gone and its number is not given again; a correction keeps
    // when the listing was made.
    QCOMPARE(net.traffic.size(), 2);
    QCOMPARE(net.traffic.at(0).passedAt, at(11, 20));
    QCOMPARE(net.traffic.at(0).messageNumbers, QStringLiteral("12 13"));
    QCOMPARE(net.traffic.at(1).number, 2);
    QCOMPARE(net.traffic.at(1).precedence, Precedence::Emergency);
    QCOMPARE(net.traffic.at(1).count, 3);
    QCOMPARE(net.traffic.at(1).listedAt, at(11, 18));
    QVERIFY(!net.traffic.at(1).isPassed());
    QCOMPARE(net.nextListingNumber(), 4);
}

void JournalFileTest::closingRecords_data()
{
    // closed tells whether the journal ends with a closing record; restore must be offered exactly
    // when it does not.
    QTest::addColumn<QList<JournalEvent>>("events");
    QTest::addColumn<bool>("closed");
    const JournalEvent k5abc = checkin(3, QStringLiteral("K5ABC"));
    QTest::newRow("orderly end") << QList<JournalEvent>{start(), k5abc, closed()} << true;
    QTest::newRow("saved log") << QList<JournalEvent>{start(), k5abc, logSaved()} << true;
    // A check-in written after the log was saved means the net went on, so the journal no longer
    // counts as closed.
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
    // Adding a close makes the last record a closing one, so the uncut journal must read as
    // closed.
    const QList<JournalEvent> events = everyKind() << closed(at(20));
    const QByteArray bytes = journalOf(events);
    const QList<qsizetype> ends = recordEnds(events);

    // A cut inside the header gives an empty reading: any bytes there cost one sentence, and only
    // a cut at 0 costs none.
    for (qsizetype cut = 0; cut < JournalFormat::HeaderSize; ++cut) {
        const JournalReading reading = JournalReader::read(bytes.first(cut));
        QCOMPARE(reading.kind, JournalReading::Kind::Empty);
        QCOMPARE(reading.records, 0);
        QCOMPARE(reading.dropped.size(), cut == 0 ? 0 : 1);
        QVERIFY(!reading.offersRestore());
    }
    for (qsizetype cut = JournalFormat::HeaderSize; cut <= bytes.size(); ++cut) {
        const JournalReading reading = JournalReader::read(bytes.first(cut));
        // whole counts the records whose ends lie at or before the cut, so a cut one byte into a
        // record leaves that record out.
        const int whole = int(std::count_if(ends.begin(), ends.end(), [cut](qsizetype end) { return end <= cut; }));
        // The header's end also counts as a boundary: a journal cut right after its header has
        // nothing torn.
        const bool atBoundary = cut == JournalFormat::HeaderSize || ends.contains(cut);
        const JournalNet expected = replay(events.first(whole));
        QCOMPARE(reading.records, whole);
        QVERIFY2(reading.net == expected, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QCOMPARE(reading.dropped.size(), atBoundary ? 0 : 1);
        // kept runs to the end of the last whole record, or is the header alone when there is
        // none.
        QCOMPARE(reading.kept, bytes.first(whole ? ends.at(whole - 1) : qsizetype(JournalFormat::HeaderSize)));
        // With no whole record nothing closes, and Start stands for that.
        const JournalEvent::Type last = whole ? events.at(whole - 1).type : JournalEvent::Start;
        const bool closes = last == JournalEvent::LogSaved || last == JournalEvent::Closed;
        // A closing record counts only when nothing follows it. A cut one byte past the end of a
        // closing record keeps that record, but the stray byte makes the reading not closed, and
        // restore is offered if the net holds anything.
        QCOMPARE(reading.closed, closes && atBoundary);
        QCOMPARE(reading.offersRestore(), !expected.isEmpty() && !(closes && atBoundary));
    }
}

void JournalFileTest::damagedRecord_data()
{
    // flips are applied first, then cut bytes are chopped from the end. left lists the event
    // indexes expected to be missing, and told the starts of the expected sentences, which number
    // records from 1.
    QTest::addColumn<QList<Flip>>("flips");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("bit in a body") << QList<Flip>{{3, 20, 0x20}} << 0 << QList<int>{3}
                                   << QStringList{"Record 4 is damaged (its checksum does not match); it was left out."};
    QTest::newRow("bit in a type") << QList<Flip>{{6, 8, 0x01}} << 0 << QList<int>{6}
                                   << QStringList{"Record 7 is damaged"};
    QTest::newRow("bit in a checksum") << QList<Flip>{{3, 5, 0x01}} << 0 << QList<int>{3}
                                       << QStringList{"Record 4 is damaged (its checksum does not match)"};
    QTest::newRow("length made longer than the journal") << QList<Flip>{{3, 2, 0x01}} << 0 << QList<int>{3}
                                                         << QStringList{"Record 4 is damaged (its length runs past"};
    QTest::newRow("length made shorter") << QList<Flip>{{3, 0, 0x02}} << 0 << QList<int>{3}
                                         << QStringList{"Record 4 is damaged (its checksum does not match); the 23 bytes"};
    QTest::newRow("length past any record") << QList<Flip>{{3, 3, 0x40}} << 0 << QList<int>{3}
                                            << QStringList{"Record 4 is damaged (its length is impossible)"};
    QTest::newRow("length zero") << QList<Flip>{{3, 0, 0x0F}} << 0 << QList<int>{3}
                                 << QStringList{"Record 4 is damaged (its length is impossible)"};
    // With the first record gone there is no start, so no later record can follow. Four of those
    // are told one by one, and the remaining four of the nine are summed up in one sentence.
    QTest::newRow("time of the first record") << QList<Flip>{{0, 10, 0x80}} << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                              << QStringList{"Record 1 is damaged", "Record 2 cannot follow",
                                                             "Record 3 cannot follow", "Record 4 cannot follow",
                                                             "Record 5 cannot follow", "4 more records were left out"};
    // Without the check-in the removal of line 3 has no line 3; the records after it hold.
    QTest::newRow("a later record cannot follow without it")
        << QList<Flip>{{4, 20, 0x01}} << 0 << QList<int>{4, 5}
        << QStringList{"Record 5 is damaged", "Record 6 cannot follow the ones before it (a removal of line 3 when 2 were listed)"};
    QTest::newRow("two damaged records") << QList<Flip>{{3, 20, 0x20}, {7, 12, 0x04}} << 0 << QList<int>{3, 7}
                                         << QStringList{"Record 4 is damaged", "Record 8 is damaged"};
    QTest::newRow("two damaged side by side, the first in its length")
        << QList<Flip>{{6, 1, 0x01}, {7, 4, 0x10}} << 0 << QList<int>{6, 7}
        << QStringList{"Record 7 is damaged (its length runs past the end of the journal); the 48 bytes from it to the next whole record were left out."};
    QTest::newRow("the last record") << QList<Flip>{{8, 25, 0x08}} << 0 << QList<int>{8}
                                     << QStringList{"Record 9 is damaged (its checksum does not match); it was left out."};
    QTest::newRow("the last record's length made longer") << QList<Flip>{{8, 0, 0x02}} << 0 << QList<int>{8}
                                              << QStringList{"The last record was cut short"};
    // Chopping 3 bytes leaves the last record incomplete, and it is told as cut short, not as
    // damaged.
    QTest::newRow("torn end") << QList<Flip>{} << 3 << QList<int>{8}
                              << QStringList{"The last record was cut short; 30 bytes were left out."};
    QTest::newRow("damage and a torn end") << QList<Flip>{{3, 20, 0x20}} << 3 << QList<int>{3, 8}
                                           << QStringList{"Record 4 is damaged", "The last record was cut short"};
}

void JournalFileTest::damagedRecord()
{
    QFETCH(QList<Flip>, flips);
    QFETCH(int, cut);
    QFETCH(QList<int>, left);
    QFETCH(QStringList, told);
    const QList<JournalEvent> events = damageNet();
    QByteArray bytes = journalOf(events);
    for (const Flip &flip : flips) {
        // Each record starts where the previous one ends, and the first starts right after the
        // header.
        const qsizetype recordStart = flip.record ? recordEnds(events).at(flip.record - 1) : JournalFormat::HeaderSize;
        // XOR flips exactly the mask's bits in that byte.
        bytes[recordStart + flip.offset] = char(bytes.at(recordStart + flip.offset) ^ flip.mask);
    }
    // chop(0) leaves the bytes whole for rows with no torn end.
    bytes.chop(cut);
    checkKept(JournalReader::read(bytes), events, left, told);
}

void JournalFileTest::searchIsBounded()
{
    // Past a damaged record, bytes where every sixteenth position looks like the start of
    // a long record (a length that fits, a known type) but none is whole: the search for
    // the next whole record gives up rather than check each, and says what it left out.
    const QList<JournalEvent> events = damageNet();
    QByteArray bytes = journalOf(events.first(3));
    // The offset where the fourth record, the one to be damaged, begins.
    const qsizetype damaged = bytes.size();
    bytes += JournalFormat::frame(events.at(3).encode());
    // A body bit of the fourth record is flipped so its checksum fails and the reader starts
    // searching past it.
    bytes[damaged + 20] = char(bytes.at(damaged + 20) ^ 0x20);
    const int lure = 64 * 1024;
    // 4096 blocks of 16 bytes fill 64 KiB. Each block starts with a length written low byte first
    // that keeps its record inside these bytes, then four zero bytes, then the Unknown type byte
    // for the rest of the block.
    for (int at = 0; at < lure; at += 16) {
        QByteArray sixteen(16, char(JournalEvent::Unknown));
        const quint32 length = quint32(lure - at - JournalFormat::FrameSize);
        for (int b = 0; b < 4; ++b)
            sixteen[b] = char(length >> (8 * b));
        sixteen.replace(4, 4, QByteArray(4, '\0'));
        bytes += sixteen;
    }
    // rest runs from the damaged record to the end of the lure; the expected sentence adds the
    // final framed record, so it counts every byte from record 4 on.
    const qsizetype rest = bytes.size() - damaged;
    bytes += JournalFormat::frame(events.at(4).encode());

    QElapsedTimer timer;
    timer.start();
    const JournalReading reading = JournalReader::read(bytes);
    // The read must finish within ten seconds despite the thousands of candidates, and it gives up
    // the whole remainder, the good last record included.
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(reading.records, 3);
    // Only the three records before the damage are kept.
    QCOMPARE(reading.kept, journalOf(events.first(3)));
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY2(reading.dropped.first().startsWith(
                 QStringLiteral("Record 4 is damaged (its checksum does not match); the search for whole records after it "
                                "stopped, and the rest of the journal (%1 bytes) was left out.")
                     .arg(rest + JournalFormat::FrameSize + events.at(4).encode().size())),
             qPrintable(reading.dropped.first()));
}

void JournalFileTest::unreadableRecord_data()
{
    // Each body is framed properly, so its checksum holds and only decoding can fail.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("why");
    const QByteArray unknownCall = unknown(QStringLiteral("N0NE")).encode();
    QByteArray badUtf8 = unknownCall;
    // The call's last byte becomes 0xFF, which never appears in UTF-8.
    badUtf8[badUtf8.size() - 1] = char(0xFF);
    // A type byte of 0 names no event type.
    QTest::newRow("no type") << QByteArray(1, '\0') + unknownCall.mid(1) << "cannot be read";
    QTest::newRow("type past the last") << QByteArray(1, char(JournalEvent::LastType + 1)) + unknownCall.mid(1)
                                        << "cannot be read";
    // A byte after the last field is refused, not ignored.
    QTest::newRow("byte after the fields") << unknownCall + 'x' << "cannot be read";
    QTest::newRow("fields cut short") << unknownCall.first(unknownCall.size() - 2) << "cannot be read";
    QTest::newRow("call not UTF-8") << badUtf8 << "cannot be read";
    QTest::newRow("time only") << unknownCall.first(9) << "cannot be read";
    // An empty body fails on its length, before any decoding.
    QTest::newRow("empty body") << QByteArray() << "length is impossible";
    // Flags before are written only when there are some.
    const QByteArray twoEmptyTexts("\0\0\0\0", 4);
    QTest::newRow("flags with nothing before") << flags(1, QStringLiteral("M"), {}, at(1)).encode() + twoEmptyTexts
                                               << "cannot be read";
}

void JournalFileTest::unreadableRecord()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, why);
    // The record after the unreadable one is whole and follows: it is kept.
    const QList<JournalEvent> events = twoCheckins() << unknown(QStringLiteral("W5AFTER"));
    // Three good records, then the unreadable one at index 3, then a whole record.
    const QByteArray bytes = journalOf(events.first(3)) + JournalFormat::frame(body) + JournalFormat::frame(events.at(3).encode());
    const JournalReading reading = JournalReader::read(bytes);
    // Four records are counted: the three before and the one after. The bad body is not counted
    // and is absent from kept, so a restored journal holds only events that decode.
    QCOMPARE(reading.records, 4);
    QVERIFY(reading.net == replay(events));
    QCOMPARE(reading.kept, journalOf(events));
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY2(reading.dropped.first().startsWith(QStringLiteral("Record 4 ")), qPrintable(reading.dropped.first()));
    QVERIFY2(reading.dropped.first().contains(why), qPrintable(reading.dropped.first()));
}

void JournalFileTest::impossibleOrder_data()
{
    // left lists the indexes of records that cannot follow the ones before them; impossibleOrder
    // appends one more record to each row.
    QTest::addColumn<QList<JournalEvent>>("events");
    QTest::addColumn<QList<int>>("left");
    const JournalEvent k5abc = checkin(3, QStringLiteral("K5ABC"));
    const JournalStation listed{3, QStringLiteral("K5ABC"), {}, {}, QStringLiteral(" K5ABC  "), {}, {}, false};
    QTest::newRow("check-in before the start") << QList<JournalEvent>{k5abc, start()} << QList<int>{0};
    QTest::newRow("second start") << QList<JournalEvent>{start(), k5abc, start()} << QList<int>{2};
    QTest::newRow("removal past the list") << QList<JournalEvent>{start(), k5abc, removal(2)} << QList<int>{2};
    QTest::newRow("removal from an empty list") << QList<JournalEvent>{start(), removal(1)} << QList<int>{1};
    QTest::newRow("removal of line 0") << QList<JournalEvent>{start(), k5abc, removal(0)} << QList<int>{2};
    // The call is already listed, and an unknown call in between does not change that.
    QTest::newRow("listed member checked in again") << QList<JournalEvent>{start(), k5abc, unknown("N0NE"), k5abc} << QList<int>{3};
    QTest::newRow("member of an opened log checked in again")
        << QList<JournalEvent>{start(), openedLog({listed}), k5abc} << QList<int>{2};
    // After a close nothing can follow, so both the unknown call and the record impossibleOrder
    // appends are left out.
    QTest::newRow("event after the close") << QList<JournalEvent>{start(), k5abc, closed(), unknown("N0NE")} << QList<int>{3, 4};
    // A tally takes only E or C, with a count from 0 to 32767.
    QTest::newRow("tally neither E nor C") << QList<JournalEvent>{start(), k5abc, power("X", 1)} << QList<int>{2};
    QTest::newRow("tally below 0") << QList<JournalEvent>{start(), power("E", -1)} << QList<int>{1};
    QTest::newRow("tally past 32767") << QList<JournalEvent>{start(), power("C", 32768)} << QList<int>{1};
    // Record 0 is a station only another station of a shared net knows as a member.
    QTest::newRow("check-in of record -1") << QList<JournalEvent>{start(), checkin(-1, "K5ABC")} << QList<int>{1};
    QTest::newRow("check-in past the last slot") << QList<JournalEvent>{start(), checkin(1001, "K5ABC")} << QList<int>{1};
    QTest::newRow("check-in without a call") << QList<JournalEvent>{start(), checkin(5, {})} << QList<int>{1};
    QTest::newRow("unknown without a call") << QList<JournalEvent>{start(), unknown({})} << QList<int>{1};
    QTest::newRow("change of record 0") << QList<JournalEvent>{start(), k5abc, memberChanged(0, "A", "B", "C")} << QList<int>{2};
    QTest::newRow("flags past the list") << QList<JournalEvent>{start(), k5abc, flags(2, "M")} << QList<int>{2};
    QTest::newRow("flags out of order") << QList<JournalEvent>{start(), k5abc, flags(1, "TM")} << QList<int>{2};
    QTest::newRow("relay without a call") << QList<JournalEvent>{start(), k5abc, flags(1, "R")} << QList<int>{2};
    QTest::newRow("relay call without the flag") << QList<JournalEvent>{start(), k5abc, flags(1, "M", "W1XYZ")} << QList<int>{2};
    QTest::newRow("flag that is no letter") << QList<JournalEvent>{start(), k5abc, flags(1, "3")} << QList<int>{2};
    // A listing needs from 1 to 999 messages.
    QTest::newRow("traffic of 0 messages") << QList<JournalEvent>{start(), trafficListed(1, "K5ABC", "ROUTINE", "X", 0)} << QList<int>{1};
    QTest::newRow("traffic of 1000 messages") << QList<JournalEvent>{start(), trafficListed(1, "K5ABC", "ROUTINE", "X", 1000)} << QList<int>{1};
    // The precedence must be a word the reader knows, spelt out: a misspelt word or a single
    // letter is refused.
    QTest::newRow("misspelt precedence") << QList<JournalEvent>{start(), trafficListed(1, "K5ABC", "URGENT", "X", 1)} << QList<int>{1};
    QTest::newRow("precedence as a letter") << QList<JournalEvent>{start(), trafficListed(1, "K5ABC", "P", "X", 1)} << QList<int>{1};
    // Listing numbers must come in turn, starting at 1.
    QTest::newRow("listing out of turn") << QList<JournalEvent>{start(), trafficListed(2, "K5ABC", "ROUTINE", "X", 1)} << QList<int>{1};
    QTest::newRow("listing without a station") << QList<JournalEvent>{start(), trafficListed(1, {}, "ROUTINE", "X", 1)} << QList<int>{1};
    QTest::newRow("state of no listing") << QList<JournalEvent>{start(), trafficState(1, "passed")} << QList<int>{1};
    QTest::newRow("unknown state")
        << QList<JournalEvent>{start(), trafficListed(1, "K5ABC", "ROUTINE", "X", 1), trafficState(1, "lost")} << QList<int>{2};
    QTest::newRow("negative frequency") << QList<JournalEvent>{start(), radio(-1, "FM")} << QList<int>{1};
    QTest::newRow("opened log naming record 2000")
        << QList<JournalEvent>{start(), openedLog({{2000, "K5ABC", {}, {}, " K5ABC", {}, {}, false}})} << QList<int>{1};
}

void JournalFileTest::impossibleOrder()
{
    QFETCH(QList<JournalEvent>, events);
    QFETCH(QList<int>, left);
    // The impossible record is left out; the ones after it are kept where they follow.
    events.append(unknown(QStringLiteral("W5AFTER")));
    QStringList told;
    for (int i : left)
        told.append(QStringLiteral("Record %1 cannot follow the ones before it (").arg(i + 1));
    checkKept(JournalReader::read(journalOf(events)), events, left, told);
}

void JournalFileTest::notAJournal_data()
{
    // Each row must be refused as not a journal, with one sentence saying so.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray journal = journalOf(twoCheckins());
    QByteArray crlf = journal;
    // A text-mode copy turns LF into CR LF, here the LF after byte 0x1A; that must make the file
    // unrecognised rather than misread.
    crlf.replace("\x1a\n", "\x1a\r\n");
    QTest::newRow("session log") << QByteArray("3\r\n12/15/2026\r\n K5ABC JOE MOBILE\r\n");
    QTest::newRow("member file") << MemberRecord{QStringLiteral("K5ABC"), QStringLiteral("JOE"), {}}.toBytes();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("zeros") << QByteArray(4096, '\0');
    QTest::newRow("copied as text") << crlf;
    QTest::newRow("signature's first byte lost") << journal.mid(1);
    // Keeps the first eight bytes and zeroes the four after them, where laterVersion writes the
    // version.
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
    // No bytes at all make an empty reading without any sentence.
    const JournalReading empty = JournalReader::read({});
    QCOMPARE(empty.kind, JournalReading::Kind::Empty);
    QVERIFY(empty.dropped.isEmpty());
    QVERIFY(!empty.offersRestore());

    // A header alone is a journal with no records and nothing to restore.
    const JournalReading headerOnly = JournalReader::read(JournalFormat::header());
    QCOMPARE(headerOnly.kind, JournalReading::Kind::Journal);
    QCOMPARE(headerOnly.records, 0);
    QVERIFY(headerOnly.dropped.isEmpty());
    QVERIFY(!headerOnly.offersRestore());

    // A start and nothing else: a net that held nothing yet.
    const JournalReading started = JournalReader::read(journalOf({start()}));
    QCOMPARE(started.records, 1);
    // One record is read, but a net that holds nothing offers no restore.
    QVERIFY(!started.offersRestore());
}

void JournalFileTest::laterVersion()
{
    QByteArray bytes = journalOf(twoCheckins());
    // The version is read at offset 8, and one past the version this code writes must not be read
    // at all.
    bytes[8] = char(JournalFormat::Version + 1);
    const JournalReading reading = JournalReader::read(bytes);
    QCOMPARE(reading.kind, JournalReading::Kind::LaterVersion);
    // Not a single record is read from a later version, and one sentence says why.
    QCOMPARE(reading.records, 0);
    QCOMPARE(reading.dropped.size(), 1);
    QVERIFY(!reading.offersRestore());
}
