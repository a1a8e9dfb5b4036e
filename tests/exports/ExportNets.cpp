/*
 * Builds the fixed stations and nets that the export tests compare against. local() and station()
 * are the shared public helpers. The private checkin() and listing() build on them to fill the
 * member, flag, late and traffic fields, and dorvaNet() assembles one complete net from those
 * pieces. Every time here comes from local(), so the tests' expected clock strings depend on the
 * same day, hour and minute values used in this file.
 */
#include "ExportNets.h"

namespace ExportNets {

// With no time spec given, QDateTime uses local time, so the hour and minute passed in are the
// clock values a test sees.
QDateTime local(int hour, int minute, int day)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

HistoryCheckin station(const QString &call, const QDateTime &at, const QString &name, const QString &qth)
{
    HistoryCheckin checkin;
    checkin.call = call;
    checkin.name = name;
    checkin.qth = qth;
    checkin.checkedInAt = at;
    return checkin;
}

namespace {

// Every station made here is a member from Dallas. The flag text is parsed only when one is given,
// so an empty string leaves the default flags untouched, and late defaults to false.
HistoryCheckin checkin(const QString &call, const QString &name, const QDateTime &at, const QString &flags = {},
                       bool late = false)
{
    HistoryCheckin listed = station(call, at, name, QStringLiteral("Dallas"));
    listed.member = true;
    if (!flags.isEmpty())
        StationFlags::fromText(flags, &listed.flags);
    listed.late = late;
    return listed;
}

// Arguments follow TrafficListing's member order. A default-constructed passed time means the
// traffic has not been passed yet.
TrafficListing listing(int number, const QString &station, Precedence precedence, const QString &destination, int count,
                       const QString &numbers, const QDateTime &listed, const QDateTime &passed = {})
{
    return TrafficListing{number, station, precedence, destination, count, numbers, listed, passed};
}

} // namespace

HistoryNet dorvaNet()
{
    HistoryNet net;
    // The key is derived from the start time only once, so a copy whose startedAt is changed
    // afterwards still carries this key.
    net.key = HistoryNet::liveKey(local(19, 0));
    net.startedAt = local(19, 0);
    net.endedAt = local(19, 42);
    net.netControlCall = QStringLiteral("K5ABC");
    net.netControlName = QStringLiteral("Bob");
    net.frequencyHz = 146520000;
    net.mode = QStringLiteral("FM");
    net.clubFlags = {{u'E', QStringLiteral("EOC staff")}, {u'A', QStringLiteral("ARES member")}};
    // K5ABC is both net control and the first check-in. Flag texts such as "SE" or "RT W1XYZ" are
    // parsed by StationFlags, and the E letter is the one named in clubFlags above.
    net.checkins = {
        checkin(QStringLiteral("K5ABC"), QStringLiteral("Bob"), local(19, 0)),
        checkin(QStringLiteral("W1AW"), QStringLiteral("Hiram"), local(19, 1), QStringLiteral("M")),
        checkin(QStringLiteral("N0CALL"), QStringLiteral("Ann"), local(19, 3), QStringLiteral("SE")),
        checkin(QStringLiteral("K5XYZ"), QStringLiteral("Carl"), local(19, 5), QStringLiteral("RT W1XYZ")),
        checkin(QStringLiteral("KD5LAT"), QStringLiteral("Dora"), local(19, 30), QStringLiteral("M"), true),
    };
    // lastCallAt, 19:28, falls before KD5LAT's 19:30 check-in, which is the one marked late.
    net.lastCallAt = local(19, 28);
    net.rechecks = {{QStringLiteral("W1AW"), local(19, 20)}};
    // Listing 1 has a message number and a passed time. Listing 2, with a count of 2, has neither.
    net.traffic = {
        listing(1, QStringLiteral("W1AW"), Precedence::Routine, QStringLiteral("Austin"), 1, QStringLiteral("101"),
                local(19, 2), local(19, 25)),
        listing(2, QStringLiteral("K5XYZ"), Precedence::Priority, QStringLiteral("Dallas"), 2, QString(), local(19, 6)),
    };
    return net;
}

} // namespace ExportNets
