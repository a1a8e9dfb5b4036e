/*
 * Checks the CSV export of a net: the exact bytes of a small export, one column per flag including
 * a club's own, the quoting and formula guarding of single fields, and the rows taken from a
 * replayed journal. Expectations are whole byte strings, so any change to column order, line
 * endings, time format or the leading bytes shows up here.
 */
#include "NetCsvTest.h"

#include "JournalSamples.h"
#include "journal/NetCsv.h"

#include <QTest>

using namespace JournalSamples;

void NetCsvTest::smallNetByteForByte()
{
    // The rows cover a name with a comma, a name with quotes, a non-ASCII name with no QTH, and a
    // non-member with no time, which gives empty name, QTH and time columns and "no" under member.
    const QList<NetCsvRow> rows{
        {1, QStringLiteral("K5ABC"), QStringLiteral("SMITH, JOE"), QStringLiteral("MOBILE"), at(1, 5), true, {}, false},
        {2, QStringLiteral("W5XYZ"), QStringLiteral("ANN \"SPARKY\""), QStringLiteral("SAN ANGELO"), at(12, 40), true, {}, false},
        {3, QStringLiteral("KB5Q"), QStringLiteral("RENÉ"), {}, at(13), true, {}, false},
        {4, QStringLiteral("W1AW"), {}, {}, {}, false, {}, false},
    };
    const QByteArray expected = "\xef\xbb\xbf"
                                "order,call,name,QTH,time checked in,member,mobile,short time,relayed by,has traffic,late\r\n"
                                "1,K5ABC,\"SMITH, JOE\",MOBILE,2026-12-15 19:01:05,yes,no,no,,no,no\r\n"
                                "2,W5XYZ,\"ANN \"\"SPARKY\"\"\",SAN ANGELO,2026-12-15 19:12:40,yes,no,no,,no,no\r\n"
                                "3,KB5Q,REN\xc3\x89,,2026-12-15 19:13:00,yes,no,no,,no,no\r\n"
                                "4,W1AW,,,,no,no,no,,no,no\r\n";
    QCOMPARE(NetCsv::toBytes(rows), expected);
    // An empty row list still gives the same three leading bytes and header(), so the header never
    // depends on the rows.
    QCOMPARE(NetCsv::toBytes({}), "\xef\xbb\xbf" + NetCsv::header());
}

void NetCsvTest::flagColumns()
{
    // One column per flag, the club's own among them, headed by what it means.
    StationFlags flags;
    flags.set(StationFlags::Mobile, true);
    flags.set(u'E', true);
    flags.setRelay(QStringLiteral("W1XYZ"));
    NetCsvRow row{1, QStringLiteral("K5ABC"), {}, {}, {}, true, flags, true};
    const ClubFlags club = ClubFlags::fromSettingText(QStringLiteral("E=EOC, staff"));
    // The expected header gains a single EOC column between has traffic and late; the row's final
    // true fills late with yes, Mobile shows under mobile, and the relay call under relayed by.
    QCOMPARE(NetCsv::toBytes({row}, club.all()),
             QByteArray("\xef\xbb\xbf"
                        "order,call,name,QTH,time checked in,member,mobile,short time,relayed by,has traffic,EOC,late\r\n"
                        "1,K5ABC,,,,yes,yes,no,W1XYZ,no,yes,yes\r\n"));
    // A club's meaning that would start a formula is a header like any other field.
    const ClubFlags hostile = ClubFlags::fromSettingText(QStringLiteral("X=@SUM(A1)"));
    // A header cell gets the same leading apostrophe a field would.
    QVERIFY(NetCsv::header(hostile.all()).endsWith(",'@SUM(A1),late\r\n"));
}

void NetCsvTest::field_data()
{
    // A field is quoted when it holds a comma, quote, CR or LF, with inner quotes doubled. A
    // leading =, +, -, @, tab or CR gets an apostrophe, placed inside the quotes when both apply.
    // Semicolons and signs after the first character are left alone, and a leading space stops the
    // guard.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "K5ABC" << "K5ABC";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces kept unquoted") << " SAN ANGELO " << " SAN ANGELO ";
    QTest::newRow("comma") << "A,B" << "\"A,B\"";
    QTest::newRow("quote") << "6\" MOBILE" << "\"6\"\" MOBILE\"";
    QTest::newRow("only a quote") << "\"" << "\"\"\"\"";
    QTest::newRow("line feed") << "A\nB" << "\"A\nB\"";
    QTest::newRow("carriage return") << "A\rB" << "\"A\rB\"";
    QTest::newRow("semicolon unquoted") << "A;B" << "A;B";
    // A spreadsheet takes a cell starting with these for a formula: an apostrophe makes it text.
    QTest::newRow("equals") << "=1+2" << "'=1+2";
    QTest::newRow("plus") << "+1 555 0100" << "'+1 555 0100";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1" << "'\t=1";
    QTest::newRow("carriage return, quoted") << "\r=1" << "\"'\r=1\"";
    QTest::newRow("formula with comma and quotes") << "=HYPERLINK(\"x\",\"y\")"
                                                   << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
    QTest::newRow("signs inside kept") << "A-B=C+D@E" << "A-B=C+D@E";
    QTest::newRow("space first kept") << " =1" << " =1";
}

void NetCsvTest::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(NetCsv::field(text), field);
}

void NetCsvTest::rowsOfARecordedNet()
{
    JournalNet net = replay(everyKind());
    // The added station has number 0 and no check-in time; it becomes the fourth row, order 4, not
    // a member, with an invalid time. Row 1 carries memberChanged's KB5QQ and ABILENE, and row 2's
    // time is at(12), the time of the last check-in in everyKind.
    JournalStation foreign{0, QStringLiteral("W1AW"), QStringLiteral("HIRAM"), {}, QStringLiteral(" W1AW HIRAM "), {}, {}, false};
    net.stations.append(foreign);
    const QList<NetCsvRow> rows = NetCsv::rowsOf(net);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).order, 1);
    QCOMPARE(rows.at(0).call, QStringLiteral("K5ABC"));
    QCOMPARE(rows.at(0).checkedInAt, at(1, 5));
    QVERIFY(rows.at(0).member);
    QCOMPARE(rows.at(1).call, QStringLiteral("KB5QQ"));
    QCOMPARE(rows.at(1).qth, QStringLiteral("ABILENE"));
    QCOMPARE(rows.at(2).order, 3);
    QCOMPARE(rows.at(2).checkedInAt, at(12));
    QCOMPARE(rows.at(3).order, 4);
    QVERIFY(!rows.at(3).member);
    QVERIFY(!rows.at(3).checkedInAt.isValid());
}
