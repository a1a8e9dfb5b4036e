/*
 * Checks NearMatchFinder::suggest against rosters built from member-file bytes in memory,
 * comparing the suggested calls and the reachedEnd flag. Each roster is a run of MemberRecord
 * bytes, closed by the end marker unless a test leaves it off. The bytes go to
 * Roster::loadFromBytes, so no file on disk is involved. Each data row gives the typed call, the
 * roster's calls in record order and the expected suggestions, which always keep roster order.
 */
#include "NearMatchTest.h"

#include "roster/NearMatchFinder.h"
#include "roster/Roster.h"

#include <QTest>

namespace {

// Every record gets the same name and QTH, so only the call can decide a match; an empty call
// makes a hole record.
QByteArray fileOf(const QStringList &calls, bool marker = true)
{
    QByteArray bytes;
    for (const QString &call : calls)
        bytes += MemberRecord{call, QStringLiteral("NAME"), QStringLiteral("QTH")}.toBytes();
    // Leaving the marker off is how scanWithoutMarkerDoesNotFlash gets a roster whose scan never
    // meets the marker.
    if (marker)
        bytes += MemberRecord::endMarker().toBytes();
    return bytes;
}

} // namespace

void NearMatchTest::suggestions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QStringList>("suggested");

    // Of the eight calls, only K5XYZ and the four-character W5AB are expected to be left out.
    QTest::newRow("three-letter suffix")
        << "K5ABC"
        << QStringList{"W5ABC", "KA5ABX", "N5XBC", "K5AXC", "K5AXB", "K5CAB", "K5XYZ", "W5AB"}
        << QStringList{"W5ABC", "KA5ABX", "N5XBC", "K5AXC", "K5AXB", "K5CAB"};
    QTest::newRow("two-letter suffix")
        << "K5AB"
        << QStringList{"W5ABC", "W5XAB", "W5AX", "W5XY", "W5A"}
        << QStringList{"W5ABC", "W5XAB", "W5AX"};
    QTest::newRow("one-letter suffix")
        << "K5A"
        << QStringList{"W5Q", "N7Z", "W5XA", "W5AX", "W5XY", "K5ABC"}
        << QStringList{"W5Q", "N7Z", "W5XA", "W5AX"};
    QTest::newRow("prefix of two letters typed")
        << "KA5BC"
        << QStringList{"W5BC", "W5XC", "W5CX", "W5XY"}
        << QStringList{"W5BC", "W5XC", "W5CX"};
    // The two empty calls become holes around W5ABC; only W5ABC may come back.
    QTest::newRow("holes are skipped")
        << "K5ABC"
        << QStringList{"", "W5ABC", ""}
        << QStringList{"W5ABC"};
}

void NearMatchTest::suggestions()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, roster);
    QFETCH(QStringList, suggested);

    Roster members;
    members.loadFromBytes(fileOf(roster));
    NearMatchFinder finder;
    const NearMatches matches = finder.suggest(members, typed);
    QCOMPARE(matches.calls, suggested);
    // Every row's file ends in the marker, so each scan is expected to reach it.
    QVERIFY(matches.reachedEnd);
}

void NearMatchTest::scanWithoutMarkerDoesNotFlash()
{
    Roster members;
    members.loadFromBytes(fileOf({"W5ABC"}, false));
    NearMatchFinder finder;
    const NearMatches matches = finder.suggest(members, QStringLiteral("K5ABC"));
    QCOMPARE(matches.calls, QStringList{"W5ABC"});
    // The match is still found without the marker, but reachedEnd stays false.
    QVERIFY(!matches.reachedEnd);
}

void NearMatchTest::digitPositionCarriesOverSlotsWithoutDigit()
{
    // "WXYAB" has no digit in position 2 or 3: it is read with the position of the call
    // before it (3, from KA5ZZ), so its suffix is "AB".
    Roster members;
    members.loadFromBytes(fileOf({"KA5ZZ", "WXYAB"}));
    NearMatchFinder finder;
    // K5AB has the digit at position 2, giving suffix AB, the same suffix WXYAB gets from the
    // carried-over position.
    QCOMPARE(finder.suggest(members, QStringLiteral("K5AB")).calls, QStringList{"WXYAB"});
}
