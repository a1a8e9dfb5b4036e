#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// How urgent a piece of traffic is; the higher, the sooner it is passed.
enum class Precedence { Routine = 0, Welfare = 1, Priority = 2, Emergency = 3 };

namespace PrecedenceText {
// "ROUTINE", "WELFARE", "PRIORITY", "EMERGENCY".
QString word(Precedence precedence);
// The word in any case, or its first letter; nothing for anything else.
std::optional<Precedence> parse(const QString &text);
} // namespace PrecedenceText

// One listing on the net's traffic list: a station holding `count` messages of one
// precedence for one destination. It is listed, then passed. `number` names it within
// its net (from 1) and never changes; `messageNumbers` holds the radiogram numbers when
// the station gave them.
struct TrafficListing
{
    static constexpr int MaxCount = 999;

    int number = 0;
    QString station;
    Precedence precedence = Precedence::Routine;
    QString destination;
    int count = 1;
    QString messageNumbers;
    QDateTime listedAt;
    QDateTime passedAt;   // null while listed

    bool isPassed() const { return passedAt.isValid(); }
    static bool isCountAllowed(int count) { return count >= 1 && count <= MaxCount; }
    bool operator==(const TrafficListing &) const = default;
};
