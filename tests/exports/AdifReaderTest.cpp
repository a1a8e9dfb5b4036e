/*
 * Checks the strict ADIF reader against hand-made byte strings. One table holds inputs it must
 * parse; each is compared as header text plus a flattened text of its records. The other table
 * holds inputs it must refuse; each is compared against the exact error message, including its
 * byte offset. recordsText() turns a parsed file into one string, so a whole result is checked in
 * a single comparison.
 */
#include "AdifReaderTest.h"

#include "exports/AdifReader.h"

#include <QTest>

namespace {

// "NAME=data|NAME=data" per record, records joined by "/".
QString recordsText(const AdifFile &file)
{
    QStringList records;
    for (const AdifFields &record : file.records) {
        QStringList fields;
        for (const AdifField &field : record.fields)
            fields << field.name + u'=' + QString::fromLatin1(field.data);
        records << fields.join(u'|');
    }
    return records.join(u'/');
}

} // namespace

// Each row gives the bytes, the free text expected before <EOH> (empty when there is no header),
// and the flattened records.
void AdifReaderTest::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("headerText");
    QTest::addColumn<QString>("records");

    // Line breaks between records are skipped. The space after the 5-byte data of the second
    // record falls outside the field's length and is skipped too.
    QTest::newRow("no header") << QByteArray("<CALL:4>W1AW<EOR>\r\n<CALL:5>K5ABC <EOR>") << QByteArray()
                               << "CALL=W1AW/CALL=K5ABC";
    // Field names come out upper-cased while the data keeps its case. The header text keeps its
    // line break.
    QTest::newRow("header, names in small letters") << QByteArray("log\r\n<adif_ver:5>3.1.0<eoh>\r\n<call:4>w1aw<eor>")
                                                    << QByteArray("log\r\n") << "CALL=w1aw";
    // Length 9 takes "Bob <EOR>" whole, so that <EOR> is data and the record ends at the next one.
    QTest::newRow("specifiers inside data, by length") << QByteArray("<NAME:9>Bob <EOR><CALL:4>W1AW<EOR>") << QByteArray()
                                                       << "NAME=Bob <EOR>|CALL=W1AW";
    // A zero length gives an empty value. A type letter after the length is accepted and is not
    // part of the data.
    QTest::newRow("empty field, type letter") << QByteArray("<NAME:0><FREQ:5:N>7.200<EOR>") << QByteArray()
                                              << "NAME=|FREQ=7.200";
    QTest::newRow("line break in data") << QByteArray("<NOTES:4:M>A\r\nB<EOR>") << QByteArray() << "NOTES=A\r\nB";
    // A header with no records gives an empty record list, and the header text keeps its trailing
    // space.
    QTest::newRow("nothing after the header") << QByteArray("x <EOH>") << QByteArray("x ") << "";
}

void AdifReaderTest::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, headerText);
    QFETCH(QString, records);

    QString error;
    // On refusal, read() returns no file and leaves the reason in error.
    const std::optional<AdifFile> file = AdifReader::read(bytes, &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->headerText, headerText);
    QCOMPARE(recordsText(*file), records);
}

// Offsets count from zero. In the header-without-EOH row, "log " is 4 bytes, <ADIF_VER:5> is 12,
// 3.1.0 is 5, <CALL:4> is 8 and the call is 4, so the <EOR> starts at byte 33.
void AdifReaderTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // When <EOH> never comes, the offset is the end of the input: 9 bytes of text give byte 9.
    QTest::newRow("header text only") << QByteArray("just text") << "The header has no <EOH>. (at byte 9)";
    QTest::newRow("header without EOH") << QByteArray("log <ADIF_VER:5>3.1.0<CALL:4>W1AW<EOR>")
                                        << "<EOR> before the header's <EOH>. (at byte 33)";
    QTest::newRow("header fields without EOH") << QByteArray("log <ADIF_VER:5>3.1.0")
                                               << "The header has no <EOH>. (at byte 21)";
    // <CALL:10> is 9 bytes long, which leaves 9 bytes for a field that asks for 10. The offset
    // points at the specifier.
    QTest::newRow("length past the end") << QByteArray("<CALL:10>W1AW<EOR>")
                                         << "The field CALL says 10 bytes, but only 9 follow. (at byte 0)";
    QTest::newRow("space in the name") << QByteArray("<CA LL:4>W1AW<EOR>")
                                       << "A data specifier that cannot be read: <CA LL:4>. (at byte 0)";
    QTest::newRow("empty name") << QByteArray("<:4>W1AW<EOR>") << "A data specifier that cannot be read: <:4>. (at byte 0)";
    QTest::newRow("four parts") << QByteArray("<CALL:4:S:X>W1AW<EOR>")
                                << "A data specifier that cannot be read: <CALL:4:S:X>. (at byte 0)";
    QTest::newRow("negative length") << QByteArray("<CALL:-4>W1AW<EOR>")
                                     << "The field CALL has no length that can be read. (at byte 0)";
    QTest::newRow("length in words") << QByteArray("<CALL:four>W1AW<EOR>")
                                     << "The field CALL has no length that can be read. (at byte 0)";
    // A length too large to hold is refused the same way as one written in words.
    QTest::newRow("length too long to be true") << QByteArray("<CALL:99999999999>W1AW<EOR>")
                                                << "The field CALL has no length that can be read. (at byte 0)";
    QTest::newRow("no length") << QByteArray("<CALL>W1AW<EOR>") << "The field CALL has no length. (at byte 0)";
    QTest::newRow("bad type") << QByteArray("<CALL:4:SS>W1AW<EOR>")
                              << "The field CALL has a type that cannot be read. (at byte 0)";
    QTest::newRow("no closing bracket") << QByteArray("<CALL:4") << "A data specifier without its '>'. (at byte 0)";
    // The first record is 17 bytes and <CALL:5> plus its data is 13 more, so the error is at the
    // end of the input, byte 30.
    QTest::newRow("last record without EOR") << QByteArray("<CALL:4>W1AW<EOR><CALL:5>K5ABC")
                                             << "The last record has no <EOR>. (at byte 30)";
    QTest::newRow("EOH without a header") << QByteArray("<CALL:4>W1AW<EOH>")
                                          << "<EOH> where no header is open. (at byte 12)";
    QTest::newRow("EOR with a length") << QByteArray("<CALL:4>W1AW<EOR:0>") << "<EOR> with a length. (at byte 12)";
    QTest::newRow("a field twice") << QByteArray("<CALL:4>W1AW<CALL:4>W1AX<EOR>")
                                   << "The field CALL is given twice. (at byte 12)";
    // The second <EOR> is at byte 18, after the space at 17. Whitespace alone makes no record.
    QTest::newRow("a record without fields") << QByteArray("<CALL:4>W1AW<EOR> <EOR>")
                                             << "A record without fields. (at byte 18)";
    // Data is limited to printable ASCII. The first UTF-8 byte of the accented letter sits after
    // <NAME:5> (8 bytes) and three letters, at byte 11.
    QTest::newRow("UTF-8 in data") << QByteArray("<NAME:5>Jos\xc3\xa9<EOR>")
                                   << "The field NAME holds a byte outside printable ASCII. (at byte 11)";
    QTest::newRow("control character in data") << QByteArray("<NAME:3>A\x01" "B<EOR>")
                                                << "The field NAME holds a byte outside printable ASCII. (at byte 9)";
    // Offset 13 skips the space at byte 12 and points to the first byte of junk, so spaces between
    // fields are allowed.
    QTest::newRow("text between fields") << QByteArray("<CALL:4>W1AW junk<EOR>") << "Text outside a field. (at byte 13)";
    // Length 3 ends the data one byte early. The leftover byte at 11 is text outside a field.
    QTest::newRow("data longer than its length") << QByteArray("<CALL:3>W1AW<EOR>") << "Text outside a field. (at byte 11)";
}

void AdifReaderTest::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QString reason;
    QVERIFY(!AdifReader::read(bytes, &reason));
    QCOMPARE(reason, error);
}
