#pragma once

#include <QString>
#include <QStringList>

class Roster;

class NearMatches
{
public:
    QStringList calls;        // roster calls that look like the typed one, in record order
    bool reachedEnd = false;  // the scan met the end marker
};

// Finds members whose calls look like an unknown typed call: the suffixes after the digit
// are compared by length and by shared letters. The digit positions found last are kept
// between slots and between searches, so a roster call without a digit in position 2 or 3
// is compared as if its digit stood where the previous call's did.
class NearMatchFinder
{
public:
    NearMatches suggest(const Roster &roster, const QString &typed);

private:
    int typedDigitPosition_ = 0;
    int rosterDigitPosition_ = 0;
};
