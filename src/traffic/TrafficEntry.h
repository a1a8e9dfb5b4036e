#pragma once

#include "TrafficListing.h"

#include <QList>
#include <QString>

// The traffic list's rules for what the operator types: a station's call, a precedence
// word (or its first letter), a destination, a count from 1 to 999 and, if given,
// message numbers. read() fills a listing, or returns what is wrong, naming the field.
namespace TrafficEntry {

constexpr int MaxDestination = 40;
constexpr int MaxMessageNumbers = 40;

struct Typed
{
    QString station;
    QString precedence;
    QString destination;
    QString count;
    QString messageNumbers;
};

QString read(const Typed &typed, TrafficListing *listing);

// Listed before passed; within each, the most urgent first, then in the order listed.
QList<TrafficListing> inWorkingOrder(QList<TrafficListing> listings);

} // namespace TrafficEntry
