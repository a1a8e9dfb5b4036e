#pragma once

#include "flags/StationFlags.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One station as the journal keeps it: its member record (0 for a line that names no
// member), the member's fields as they were listed, the line itself, and when it
// checked in (null for a station that came from an opened log).
class JournalStation
{
public:
    int record = 0;
    QString call;
    QString name;
    QString qth;
    QString line;
    QDateTime checkedInAt;
    StationFlags flags;
    bool late = false;   // checked in after the last call

    bool isMember() const { return record != 0; }
    bool operator==(const JournalStation &) const = default;
};

// One thing that happened to the running net, as one journal record holds it. Which
// fields mean something depends on the type; the others stay empty. Every event carries
// the time it happened.
class JournalEvent
{
public:
    enum Type : quint8 {
        Start = 1,      // the net began; always the first record
        Checkin,        // number: the member's record (0: a member only another station of a shared
                        // net knows); call, name, qth as listed
        Unknown,        // call: a valid call that no member has
        Duplicate,      // call: a listed member entered again
        Removal,        // number: the stations-list line taken out (from 1)
        PowerTally,     // text: "E" or "C"; number: the tally after the press
        Clear,          // the UNKNOWN and SUGGEST lists were emptied
        OpenedLog,      // stations: the list as the opened log replaced it
        NetControl,     // text: the heading; call: the net control caption
        MemberChanged,  // number: the record; call, name, qth: its new fields
        LogSaved,       // the net is safe in a session log
        Closed,         // the program ended in order
        FlagsSet,       // number: the stations-list line (from 1); text: its flags' codes; call: the relay call;
                        // sent to a shared net also name and qth: the line's codes and relay call before
        LastCall,       // net control made the last call; later check-ins are late
        TrafficListed,  // number: the listing; call: station; text: precedence word; name: destination;
                        // qth: message numbers; figure: count. A listed number is listed anew (a correction).
        TrafficState,   // number: the listing; text: "listed", "passed" or "removed"
        Radio,          // figure: the net's frequency in Hz (0 unknown); text: its mode
        SharedNet,      // figure: the shared net's number on the server (0: no longer shared); text: its
                        // name; call: this station's name in it
        SharedSent,     // an event handed to the shared net's server: text: its id; call: its kind;
                        // name: its subject; data: its body
        SharedConfirmed,// text: the id of an event of this station's that the server now holds
    };
    static constexpr quint8 LastType = SharedConfirmed;
    // An opened log's record counts its stations in 16 bits.
    static constexpr int MaxStations = 0xFFFF;
    // The type and the time every event carries.
    static constexpr int MinBodySize = 9;
    // No body the program writes is longer: see largestBody() in JournalEvent.cpp.
    static qint64 largestBody();
    // A shared net's event (kind and subject, a body of at most largestBody()) fits in
    // one SharedSent record, so whatever the journal holds can be sent.
    static constexpr int MaxSharedTextSize = 64;

    Type type = Start;
    QDateTime time;
    int number = 0;
    QString call;
    QString name;
    QString qth;
    QString text;
    qint64 figure = 0;
    QList<JournalStation> stations;
    QByteArray data;

    // Events that record how the net is shared; they change none of the net's own parts.
    bool isSharing() const { return type == SharedNet || type == SharedSent || type == SharedConfirmed; }

    // The type byte, the time and the fields; decode takes them back and refuses bytes
    // that do not hold exactly one well-formed event.
    QByteArray encode() const;
    static std::optional<JournalEvent> decode(const QByteArray &body);

    bool operator==(const JournalEvent &) const = default;
};
