/*
 * Checks the ADIF export by writing nets with AdifWriter and parsing the result with the strict
 * AdifReader, so every test also proves the file reads back. Nets come from ExportNets or from
 * oneStation(), which adds net control and one other station. Net control's own check-in is not
 * written, so such a net gives a single record. The tests compare header fields, record field
 * names and values, raw bytes, frequency and mode handling, UTC dates and times, and BandPlan's
 * band lookup.
 */
#include "AdifTest.h"

#include "ExportNets.h"
#include "rig/BandPlan.h"
#include "exports/AdifReader.h"
#include "exports/AdifWriter.h"

#include <QTest>
#include <QTimeZone>

namespace {

// The default exporting station. Its station call equals net control's call in the test nets;
// writesTheNet checks that this match ignores case.
AdifStation station()
{
    AdifStation station;
    station.stationCall = QStringLiteral("K5ABC");
    station.operatorCall = QStringLiteral("K5ABC");
    station.programVersion = QStringLiteral("1.0");
    return station;
}

// A fixed creation time at UTC−6 makes the header timestamp predictable: 20:05:07 there is
// 02:05:07 UTC on the next day.
const QDateTime Created(QDate(2026, 12, 13), QTime(20, 5, 7), QTimeZone(-6 * 3600));

// Writes the net and reads it back strictly; a file the reader refuses fails the test.
AdifFile roundTrip(const HistoryNet &net, const AdifStation &who = station())
{
    const QByteArray bytes = AdifWriter::toBytes(net, who, Created);
    QString error;
    const std::optional<AdifFile> file = AdifReader::read(bytes, &error);
    // qFatal ends the whole test run rather than failing one test.
    if (!file)
        qFatal("The export does not read back: %s", qPrintable(error));
    return *file;
}

// A net of one station besides net control.
HistoryNet oneStation(const HistoryCheckin &checkin)
{
    // Net control checks in at 19:00 local as checkins[0]. The given check-in becomes checkins[1],
    // which hostileText changes directly.
    HistoryNet net;
    net.startedAt = ExportNets::local(19, 0);
    net.netControlCall = QStringLiteral("K5ABC");
    net.checkins = {ExportNets::station(QStringLiteral("K5ABC"), ExportNets::local(19, 0), QStringLiteral("Bob")), checkin};
    return net;
}

QByteArray utc(const QDateTime &moment, const char *format)
{
    // Converts to UTC before formatting, so expected values line up with the export's UTC fields.
    return moment.toUTC().toString(QLatin1String(format)).toLatin1();
}

} // namespace

void AdifTest::writesTheNet()
{
    const HistoryNet net = ExportNets::dorvaNet();
    const AdifFile file = roundTrip(net);

    QVERIFY(file.headerText.startsWith("Kestrelo Net log of a net of 2026-12-1"));
    QCOMPARE(file.header.value(QStringLiteral("ADIF_VER")), QByteArray("3.1.0"));
    QCOMPARE(file.header.value(QStringLiteral("PROGRAMID")), QByteArray("Kestrelo Net"));
    QCOMPARE(file.header.value(QStringLiteral("PROGRAMVERSION")), QByteArray("1.0"));
    QCOMPARE(file.header.value(QStringLiteral("CREATED_TIMESTAMP")), QByteArray("20261214 020507"));
    // Every field a record uses is ADIF's own or declared in the header.
    QSet<QString> known{QStringLiteral("CALL"), QStringLiteral("QSO_DATE"), QStringLiteral("TIME_ON"),
                        QStringLiteral("BAND"), QStringLiteral("FREQ"), QStringLiteral("MODE"),
                        QStringLiteral("SUBMODE"), QStringLiteral("STATION_CALLSIGN"), QStringLiteral("OPERATOR"),
                        QStringLiteral("NAME"), QStringLiteral("QTH"), QStringLiteral("COMMENT")};
    // A USERDEF field carries a declared name as its data and ADIF's one-letter type. Each
    // declared name is added to known, so records may use it.
    QStringList declared;
    for (const AdifField &field : file.header.fields) {
        if (field.name.startsWith(QLatin1String("USERDEF"))) {
            declared << QString::fromLatin1(field.data) + u':' + field.type;
            known << QString::fromLatin1(field.data);
        }
    }
    // ADIF reads the types S, B and N as string, boolean and number.
    QCOMPARE(declared, (QStringList{QStringLiteral("NET_FLAGS:S"), QStringLiteral("NET_RELAY:S"),
                                    QStringLiteral("NET_LATE:B"), QStringLiteral("NET_TRAFFIC:N")}));
    for (const AdifFields &record : file.records) {
        for (const QString &name : record.names())
            QVERIFY2(known.contains(name), qPrintable(name));
    }

    // Net control's own check-in is no contact.
    QCOMPARE(file.records.size(), 4);
    const AdifFields &w1aw = file.records.at(0);
    // The full ordered list pins which fields appear and in what order. There is no SUBMODE for
    // FM, and no NET_RELAY or NET_LATE because this station has neither.
    QCOMPARE(w1aw.names(), (QStringList{QStringLiteral("CALL"), QStringLiteral("QSO_DATE"), QStringLiteral("TIME_ON"),
                                        QStringLiteral("BAND"), QStringLiteral("FREQ"), QStringLiteral("MODE"),
                                        QStringLiteral("STATION_CALLSIGN"), QStringLiteral("OPERATOR"),
                                        QStringLiteral("NAME"), QStringLiteral("QTH"), QStringLiteral("COMMENT"),
                                        QStringLiteral("NET_FLAGS"), QStringLiteral("NET_TRAFFIC")}));
    QCOMPARE(w1aw.value(QStringLiteral("CALL")), QByteArray("W1AW"));
    // The expected values come from the same local time through utc(), so the check does not
    // depend on the offset ExportNets::local uses.
    QCOMPARE(w1aw.value(QStringLiteral("QSO_DATE")), utc(ExportNets::local(19, 1), "yyyyMMdd"));
    QCOMPARE(w1aw.value(QStringLiteral("TIME_ON")), utc(ExportNets::local(19, 1), "HHmmss"));
    QCOMPARE(w1aw.value(QStringLiteral("BAND")), QByteArray("2m"));
    // FREQ is in MHz with six decimals.
    QCOMPARE(w1aw.value(QStringLiteral("FREQ")), QByteArray("146.520000"));
    QCOMPARE(w1aw.value(QStringLiteral("MODE")), QByteArray("FM"));
    QCOMPARE(w1aw.value(QStringLiteral("STATION_CALLSIGN")), QByteArray("K5ABC"));
    QCOMPARE(w1aw.value(QStringLiteral("NAME")), QByteArray("Hiram"));
    QCOMPARE(w1aw.value(QStringLiteral("QTH")), QByteArray("Dallas"));
    QCOMPARE(w1aw.value(QStringLiteral("COMMENT")), QByteArray("mobile"));
    QCOMPARE(w1aw.value(QStringLiteral("NET_FLAGS")), QByteArray("M"));
    QCOMPARE(w1aw.value(QStringLiteral("NET_TRAFFIC")), QByteArray("1"));

    const AdifFields &n0call = file.records.at(1);
    // COMMENT lists the flags spelled out and joined by commas, with the club flag given by its
    // description. NET_FLAGS holds the letters run together.
    QCOMPARE(n0call.value(QStringLiteral("COMMENT")), QByteArray("short time, EOC staff"));
    QCOMPARE(n0call.value(QStringLiteral("NET_FLAGS")), QByteArray("SE"));
    // A station without traffic has no NET_TRAFFIC field at all, rather than a zero.
    QVERIFY(!n0call.contains(QStringLiteral("NET_TRAFFIC")));

    const AdifFields &k5xyz = file.records.at(2);
    QCOMPARE(k5xyz.value(QStringLiteral("COMMENT")), QByteArray("relayed via W1XYZ, has traffic"));
    QCOMPARE(k5xyz.value(QStringLiteral("NET_RELAY")), QByteArray("W1XYZ"));
    // A relay appears in both the comment and its own NET_RELAY field. NET_TRAFFIC holds a count,
    // here 2.
    QCOMPARE(k5xyz.value(QStringLiteral("NET_TRAFFIC")), QByteArray("2"));

    const AdifFields &late = file.records.at(3);
    QCOMPARE(late.value(QStringLiteral("CALL")), QByteArray("KD5LAT"));
    QCOMPARE(late.value(QStringLiteral("COMMENT")), QByteArray("mobile, late check-in"));
    // A late station gets the boolean Y. An on-time record leaves NET_LATE out.
    QCOMPARE(late.value(QStringLiteral("NET_LATE")), QByteArray("Y"));
    QVERIFY(!w1aw.contains(QStringLiteral("NET_LATE")));

    // A station call given in small letters still leaves net control out.
    AdifStation small = station();
    small.stationCall = QStringLiteral("k5abc");
    QCOMPARE(roundTrip(net, small).records.size(), 4);
}

// Each row's text is used as name, QTH and club flag description. written is what all three must
// become. Line breaks, tabs and control characters turn into single spaces, and outer spaces are
// trimmed. Accented letters lose their accents, some letters are spelled out in ASCII, and
// anything else becomes one ? per character, so the two-unit emoji gives one.
void AdifTest::hostileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");   // empty: no field

    QTest::newRow("commas") << "Smith, Jr., Bob" << QByteArray("Smith, Jr., Bob");
    QTest::newRow("quotes") << "Bob \"the Builder\" O'Neil" << QByteArray("Bob \"the Builder\" O'Neil");
    QTest::newRow("line breaks") << "Ann\r\nMarie\nLou\rX" << QByteArray("Ann Marie Lou X");
    QTest::newRow("tab and spaces") << "  Ann\t\tMarie  " << QByteArray("Ann Marie");
    QTest::newRow("accents") << "José Müller-Lüdenscheidt" << QByteArray("Jose Muller-Ludenscheidt");
    QTest::newRow("letters spelled out") << "Strauß Ærø Łódź" << QByteArray("Strauss AEro Lodz");
    QTest::newRow("Cyrillic") << "Иван" << QByteArray("????");
    QTest::newRow("Japanese and Latin") << "山田 Taro" << QByteArray("?? Taro");
    QTest::newRow("emoji") << "Bob 📻" << QByteArray("Bob ?");
    QTest::newRow("formula signs") << "=HYPERLINK(\"x\")" << QByteArray("=HYPERLINK(\"x\")");
    QTest::newRow("plus minus at") << "+1 -2 @3" << QByteArray("+1 -2 @3");
    // The reader finds the end of a field by its length, so specifiers inside data read back as
    // data.
    QTest::newRow("specifiers in the data") << "<EOR> Bob <CALL:4>XXXX <EOH>" << QByteArray("<EOR> Bob <CALL:4>XXXX <EOH>");
    // Long text is kept whole: 5000 characters come back as 5000 bytes.
    QTest::newRow("5000 characters") << QString(5000, u'N') << QByteArray(5000, 'N');
    QTest::newRow("5000 characters with accents") << QString(2500, u'é') + QString(2500, u'a')
                                                  << QByteArray(2500, 'e') + QByteArray(2500, 'a');
    // Text that cleans down to nothing gives empty values, and NAME is left out entirely.
    QTest::newRow("only a line break") << "\r\n" << QByteArray();
    QTest::newRow("control characters") << QStringLiteral("A\u0001B\u007fC\u0085D") << QByteArray("A B C D");
}

void AdifTest::hostileText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    // The text goes in twice, and both NAME and QTH are expected to match it.
    const HistoryCheckin checkin = ExportNets::station(QStringLiteral("W1AW"), ExportNets::local(19, 5), text, text);
    HistoryNet net = oneStation(checkin);
    // E's description is the same text and the check-in carries E, so COMMENT becomes that text
    // too.
    net.clubFlags = {{u'E', text}};
    net.checkins[1].flags.set(u'E', true);
    // Written again here to inspect the raw bytes; roundTrip writes its own copy to parse.
    const QByteArray bytes = AdifWriter::toBytes(net, station(), Created);
    const AdifFile file = roundTrip(net);

    QCOMPARE(file.records.size(), 1);
    const AdifFields &record = file.records.first();
    QCOMPARE(record.value(QStringLiteral("CALL")), QByteArray("W1AW"));
    QCOMPARE(record.value(QStringLiteral("NAME")), written);
    QCOMPARE(record.contains(QStringLiteral("NAME")), !written.isEmpty());
    QCOMPARE(record.value(QStringLiteral("QTH")), written);
    QCOMPARE(record.value(QStringLiteral("COMMENT")), written.isEmpty() ? QByteArray() : written);
    // Each record keeps to one line of ASCII.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 1 + 8 + 1 + 1 + 1);   // free text, 8 header fields, <EOH>, the record, the end
    // Only CR, LF and printable ASCII may appear anywhere in the file.
    for (const char c : bytes)
        QVERIFY(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f));
}

// A hz of 0 and an empty mode mean not known. An empty expected value means the field must be
// absent, which the contains() checks confirm.
void AdifTest::frequencyAndMode_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("band");
    QTest::addColumn<QByteArray>("freq");
    QTest::addColumn<QByteArray>("adifMode");
    QTest::addColumn<QByteArray>("submode");

    QTest::newRow("nothing known") << qint64(0) << "" << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    // 7200000 Hz is 7.200000 MHz, in the 40 m band. LSB is written as MODE SSB with SUBMODE LSB.
    QTest::newRow("LSB on 40 m") << qint64(7200000) << "LSB" << QByteArray("40m") << QByteArray("7.200000")
                                 << QByteArray("SSB") << QByteArray("LSB");
    QTest::newRow("USB on 20 m") << qint64(14286500) << "USB" << QByteArray("20m") << QByteArray("14.286500")
                                 << QByteArray("SSB") << QByteArray("USB");
    // Plain SSB has no submode. 3999999 Hz still shows all six decimals.
    QTest::newRow("SSB as such") << qint64(3999999) << "SSB" << QByteArray("80m") << QByteArray("3.999999")
                                 << QByteArray("SSB") << QByteArray();
    QTest::newRow("FM on 2 m") << qint64(146520000) << "FM" << QByteArray("2m") << QByteArray("146.520000")
                               << QByteArray("FM") << QByteArray();
    // The mode is matched regardless of case, and the band comes from the frequency alone.
    QTest::newRow("small letters") << qint64(146520000) << "usb" << QByteArray("2m") << QByteArray("146.520000")
                                   << QByteArray("SSB") << QByteArray("USB");
    // FMN is written as plain FM.
    QTest::newRow("narrow FM") << qint64(446000000) << "FMN" << QByteArray("70cm") << QByteArray("446.000000")
                               << QByteArray("FM") << QByteArray();
    // A mode without a frequency is still written, while BAND and FREQ are left out.
    QTest::newRow("mode without frequency") << qint64(0) << "USB" << QByteArray() << QByteArray()
                                            << QByteArray("SSB") << QByteArray("USB");
    // 12 MHz lies in no band, so FREQ is written without BAND.
    QTest::newRow("frequency outside the bands") << qint64(12000000) << "AM" << QByteArray() << QByteArray("12.000000")
                                                 << QByteArray("AM") << QByteArray();
    // For a mode ADIF cannot name, both MODE and SUBMODE are left out while frequency and band
    // stay.
    QTest::newRow("a mode ADIF has no name for") << qint64(14070000) << "PKTUSB" << QByteArray("20m")
                                                 << QByteArray("14.070000") << QByteArray() << QByteArray();
    // Above 1 GHz, the frequency keeps four digits before the point.
    QTest::newRow("above 1 GHz") << qint64(1296100000) << "CW" << QByteArray("23cm") << QByteArray("1296.100000")
                                 << QByteArray("CW") << QByteArray();
}

void AdifTest::frequencyAndMode()
{
    QFETCH(qint64, hz);
    QFETCH(QString, mode);
    QFETCH(QByteArray, band);
    QFETCH(QByteArray, freq);
    QFETCH(QByteArray, adifMode);
    QFETCH(QByteArray, submode);

    HistoryNet net = oneStation(ExportNets::station(QStringLiteral("W1AW"), ExportNets::local(19, 5)));
    net.frequencyHz = hz;
    net.mode = mode;
    // The first record is the one station besides net control.
    const AdifFields record = roundTrip(net).records.first();
    QCOMPARE(record.value(QStringLiteral("BAND")), band);
    QCOMPARE(record.contains(QStringLiteral("BAND")), !band.isEmpty());
    QCOMPARE(record.value(QStringLiteral("FREQ")), freq);
    QCOMPARE(record.contains(QStringLiteral("FREQ")), !freq.isEmpty());
    QCOMPARE(record.value(QStringLiteral("MODE")), adifMode);
    QCOMPARE(record.contains(QStringLiteral("MODE")), !adifMode.isEmpty());
    QCOMPARE(record.value(QStringLiteral("SUBMODE")), submode);
    QCOMPARE(record.contains(QStringLiteral("SUBMODE")), !submode.isEmpty());
}

// Each row gives a check-in time and the net's start. QSO_DATE and TIME_ON must give that moment
// in UTC.
void AdifTest::timesInUtc_data()
{
    QTest::addColumn<QDateTime>("checkedInAt");
    QTest::addColumn<QDateTime>("startedAt");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");

    const QTimeZone chicago("America/Chicago");
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime start(QDate(2026, 12, 13), QTime(18, 0), chicago);
    // Chicago is UTC−6 in winter, so 18:30:15 becomes 00:30:15 on the next UTC date.
    QTest::newRow("evening in Chicago is the next day in UTC")
        << QDateTime(QDate(2026, 12, 13), QTime(18, 30, 15), chicago) << start << QByteArray("20261214")
        << QByteArray("003015");
    // At UTC−6, 01:59 is 07:59 UTC. Two real minutes later the local clock reads 03:01 at UTC−5,
    // which is 08:01 UTC.
    QTest::newRow("a minute before summer time")
        << QDateTime(QDate(2026, 3, 8), QTime(1, 59), chicago) << start << QByteArray("20260308") << QByteArray("075900");
    QTest::newRow("a minute after summer time began")
        << QDateTime(QDate(2026, 3, 8), QTime(3, 1), chicago) << start << QByteArray("20260308") << QByteArray("080100");
    // 01:30 comes twice the night summer time ends; UTC tells them apart.
    QTest::newRow("01:30 the first time")
        << QDateTime(QDate(2026, 11, 1), QTime(6, 30), QTimeZone(0)).toTimeZone(chicago) << start
        << QByteArray("20261101") << QByteArray("063000");
    // Each 01:30 row is built from UTC and converted, because a local 01:30 alone cannot say which
    // one it is. 07:30 UTC is the later one, at UTC−6.
    QTest::newRow("01:30 the second time")
        << QDateTime(QDate(2026, 11, 1), QTime(7, 30), QTimeZone(0)).toTimeZone(chicago) << start
        << QByteArray("20261101") << QByteArray("073000");
    // Berlin summer time is UTC+2, so 01:15 there is 23:15 UTC on the previous date.
    QTest::newRow("summer in Berlin")
        << QDateTime(QDate(2026, 7, 1), QTime(1, 15), berlin) << start << QByteArray("20260630") << QByteArray("231500");
    // An invalid check-in time falls back to the net's start. 23:45 at UTC−5 is 04:45 UTC, which
    // lands in a new day and year.
    QTest::newRow("no time: the net's start")
        << QDateTime() << QDateTime(QDate(2026, 12, 31), QTime(23, 45), QTimeZone(-5 * 3600))
        << QByteArray("20270101") << QByteArray("044500");
}

void AdifTest::timesInUtc()
{
    QFETCH(QDateTime, checkedInAt);
    QFETCH(QDateTime, startedAt);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);

    HistoryNet net = oneStation(ExportNets::station(QStringLiteral("W1AW"), checkedInAt));
    net.startedAt = startedAt;
    const AdifFields record = roundTrip(net).records.first();
    QCOMPARE(record.value(QStringLiteral("QSO_DATE")), date);
    QCOMPARE(record.value(QStringLiteral("TIME_ON")), time);
}

// Band edges are inclusive: both ends of 160 m map to it, and one hertz past an edge maps to no
// band.
void AdifTest::bands_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("band");

    QTest::newRow("160 m, lowest edge") << qint64(1800000) << "160m";
    QTest::newRow("160 m, highest edge") << qint64(2000000) << "160m";
    QTest::newRow("between 160 and 80 m") << qint64(2000001) << "";
    QTest::newRow("60 m") << qint64(5357000) << "60m";
    QTest::newRow("10 m, highest edge") << qint64(29700000) << "10m";
    QTest::newRow("above 10 m") << qint64(29700001) << "";
    QTest::newRow("6 m") << qint64(50125000) << "6m";
    QTest::newRow("1.25 m") << qint64(223500000) << "1.25m";
    QTest::newRow("33 cm") << qint64(927000000) << "33cm";
    QTest::newRow("nothing") << qint64(0) << "";
}

void AdifTest::bands()
{
    QFETCH(qint64, hz);
    QFETCH(QString, band);
    // Outside every band, the result is an empty string.
    QCOMPARE(BandPlan::bandOf(hz), band);
}
