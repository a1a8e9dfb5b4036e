/*
 * Tests station flags in three forms. The first is StationFlags' stored text, the second is
 * CheckinEntry::parse turning a typed check-in line into a call, flags and a problem message, and
 * the third is ClubFlags read from a setting string. The rows fix one stored form: standard
 * letters in a set order, club letters after them, and the relay's call after a space. Typed
 * entries allow more latitude, with lower case, spaces and flags run together, and every refusal
 * comes with a message in capitals.
 */
#include "FlagsTest.h"

#include "flags/CheckinEntry.h"
#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"

#include <QTest>

void FlagsTest::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    // An empty string reads as no flags, so it clears the Mobile flag set beforehand.
    QTest::newRow("none") << "" << true;
    QTest::newRow("one") << "M" << true;
    QTest::newRow("standard in order") << "MST" << true;
    QTest::newRow("relay with its call") << "MRT W1XYZ" << true;
    // Club letters are read even without a ClubFlags setting, but they too have a fixed order:
    // "TAE" is read and "EA" is not.
    QTest::newRow("club letters after the standard") << "TAE" << true;
    QTest::newRow("out of order") << "TM" << false;
    QTest::newRow("club letters out of order") << "EA" << false;
    QTest::newRow("twice") << "MM" << false;
    // The relay and its call must come together; either one alone is refused.
    QTest::newRow("relay without a call") << "R" << false;
    QTest::newRow("call without the relay") << "M W1XYZ" << false;
    QTest::newRow("lower case") << "m" << false;
    QTest::newRow("digit") << "3" << false;
    QTest::newRow("call with a space") << "R W1 XYZ" << false;
    QTest::newRow("non-Latin letter") << "Ж" << false;
}

void FlagsTest::storedText()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    // Mobile is set first, so a failed read shows the flags left as they were and a good read
    // shows them replaced.
    StationFlags flags;
    flags.set(StationFlags::Mobile, true);
    const StationFlags before = flags;
    QCOMPARE(StationFlags::fromText(text, &flags), read);
    if (read)
        QCOMPARE(flags.toText(), text);
    else
        QCOMPARE(flags, before);
}

void FlagsTest::combinedFlagsKeepOneOrder()
{
    // Set in any order, the same flags store the same: mobile and traffic together.
    StationFlags a;
    // set also takes a letter; E is a club letter here.
    a.set(u'E', true);
    a.set(StationFlags::Traffic, true);
    a.setRelay(QStringLiteral("W1XYZ"));
    a.set(StationFlags::Mobile, true);
    StationFlags b;
    b.set(StationFlags::Mobile, true);
    b.setRelay(QStringLiteral("W1XYZ"));
    b.set(u'E', true);
    b.set(StationFlags::Traffic, true);
    QCOMPARE(a, b);
    // The stored form is the standard letters M, R and T, then the club letter E, then the relay's
    // call.
    QCOMPARE(a.toText(), QStringLiteral("MRTE W1XYZ"));

    // An empty call clears the relay along with its call, leaving "ME" once Traffic is off.
    a.setRelay({});
    a.set(StationFlags::Traffic, false);
    QCOMPARE(a.toText(), QStringLiteral("ME"));
    // The relay is set only with a call.
    a.set(StationFlags::Relay, true);
    QVERIFY(!a.has(StationFlags::Relay));
}

void FlagsTest::typedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("problem");
    // Calls are upper-cased and stripped of spaces.
    QTest::newRow("call alone") << "k5abc" << "K5ABC" << "" << "";
    QTest::newRow("spaces in the call") << " K5 ABC " << "K5ABC" << "" << "";
    QTest::newRow("two flags") << "K5ABC /M /T" << "K5ABC" << "MT" << "";
    // Flags run together are split and stored in order, so /TM gives MT.
    QTest::newRow("flags run together") << "K5ABC /TM" << "K5ABC" << "MT" << "";
    // A slash inside the call word is the call's: portable and mobile designators.
    QTest::newRow("slash in the call") << "k5a/b" << "K5A/B" << "" << "";
    QTest::newRow("designator after the call") << "W1AW/4" << "W1AW/4" << "" << "";
    QTest::newRow("prefix before the call") << "KH6/K5ABC" << "KH6/K5ABC" << "" << "";
    QTest::newRow("two-part call") << "VE3ABC/W5" << "VE3ABC/W5" << "" << "";
    // With no space before it the slash stays part of the call, so /M here is a designator and not
    // a flag.
    QTest::newRow("no space before the slash") << "K5ABC/M" << "K5ABC/M" << "" << "";
    QTest::newRow("slash call with a flag") << "K5A/B /M" << "K5A/B" << "M" << "";
    QTest::newRow("slash call with flags run together") << "K5A/B /MT" << "K5A/B" << "MT" << "";
    QTest::newRow("slash call relayed") << "K5A/B /R W1XYZ" << "K5A/B" << "R W1XYZ" << "";
    QTest::newRow("tab before the flag") << "K5A/B\t/S" << "K5A/B" << "S" << "";
    QTest::newRow("slash call, unknown flag") << "K5A/B /X" << "K5A/B" << "" << "UNKNOWN FLAG /X";
    QTest::newRow("relay") << "K5ABC /R W1XYZ" << "K5ABC" << "R W1XYZ" << "";
    // /RW1XYZ splits into the relay and its call.
    QTest::newRow("relay run together") << "K5ABC /RW1XYZ" << "K5ABC" << "R W1XYZ" << "";
    // The word after /MR is the relay's call, and the later /T adds to the same flags.
    QTest::newRow("relay among flags") << "K5ABC /MR W1XYZ /T" << "K5ABC" << "MRT W1XYZ" << "";
    QTest::newRow("club flag") << "K5ABC /E" << "K5ABC" << "E" << "";
    QTest::newRow("trailing spaces") << "K5ABC /S  " << "K5ABC" << "S" << "";
    QTest::newRow("unknown letter") << "K5ABC /X" << "K5ABC" << "" << "UNKNOWN FLAG /X";
    QTest::newRow("digit for a flag") << "K5ABC /3" << "K5ABC" << "" << "UNKNOWN FLAG /3";
    QTest::newRow("relay without a call") << "K5ABC /R" << "K5ABC" << ""
                                          << "RELAY NEEDS THE RELAYING STATION'S CALL: /R W1XYZ";
    QTest::newRow("relay followed by a flag") << "K5ABC /R /M" << "K5ABC" << ""
                                              << "RELAY NEEDS THE RELAYING STATION'S CALL: /R W1XYZ";
    QTest::newRow("relay through no call") << "K5ABC /R XYZ" << "K5ABC" << "" << "XYZ IS NO CALL TO RELAY THROUGH";
    QTest::newRow("slash alone") << "K5ABC /" << "K5ABC" << "" << "A SLASH WITHOUT A FLAG";
    QTest::newRow("word without a slash") << "K5ABC /M ABC" << "K5ABC" << ""
                                          << "WHAT IS ABC? FLAGS FOLLOW A SLASH: /M /S /T /R CALL";
}

void FlagsTest::typedEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, call);
    QFETCH(QString, flags);
    QFETCH(QString, problem);
    // The one club flag defined is E, so /E is accepted while letters such as /X are not.
    const CheckinEntry entry = CheckinEntry::parse(typed, ClubFlags::fromSettingText(QStringLiteral("E=EOC staff")));
    QCOMPARE(entry.call, call);
    QCOMPARE(entry.problem, problem);
    // Flags are compared only when there is no problem; a refused entry's flags are not checked.
    if (problem.isEmpty())
        QCOMPARE(entry.flags.toText(), flags);
}

void FlagsTest::clubSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("problems");
    QTest::newRow("none") << "" << "" << 0;
    // Letters are upper-cased, spaces around "=" are dropped, and the kept entries are rejoined
    // with ", ".
    QTest::newRow("two") << "E=EOC staff, a = ARES member" << "E=EOC staff, A=ARES member" << 0;
    // M is a standard letter, so the club cannot take it: one problem, and the rest is kept.
    QTest::newRow("standard letter taken") << "M=mast down, E=EOC" << "E=EOC" << 1;
    // The first E is kept and the second counts as a problem.
    QTest::newRow("letter twice") << "E=EOC, E=EMCOMM" << "E=EOC" << 1;
    // Two problems: E has no meaning, and X has no "=" at all.
    QTest::newRow("no meaning") << "E=, X" << "" << 2;
    QTest::newRow("two letters") << "EO=EOC" << "" << 1;
    QTest::newRow("digit") << "3=third" << "" << 1;
    // Nine entries but only eight kept, and the ninth counts as one problem.
    QTest::newRow("too many") << "A=1,B=2,C=3,D=4,E=5,F=6,G=7,H=8,I=9" << "A=1, B=2, C=3, D=4, E=5, F=6, G=7, H=8" << 1;
}

void FlagsTest::clubSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, kept);
    QFETCH(int, problems);
    const ClubFlags club = ClubFlags::fromSettingText(setting);
    QCOMPARE(club.toSettingText(), kept);
    QCOMPARE(club.problems().size(), problems);
    // all() is the four standard flags plus the club's own; the "two" row gives 4 + 2 = 6.
    QCOMPARE(club.all().size(), 4 + club.clubFlags().size());
    // Traffic, a standard flag, is known whatever the setting.
    QVERIFY(club.knows(StationFlags::Traffic));
}
