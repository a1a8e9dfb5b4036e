#pragma once

#include <QString>
#include <QStringList>

class Roster;

// The lines of the database display: every member with its record number, either in
// record order or sorted by call sign. Deleted members (blank records) are skipped, so
// the numbers can have gaps. It only reads the Roster.
namespace DatabaseListing {

// A record number as a line shows it: a space in the place of a sign, then the digits.
QString recordNumber(int n);

// One item of the sorting list per member, in record order: five spaces, call, name, QTH.
QStringList sortItems(const Roster &roster);
// The items in the order the sorted list keeps them: alphabetical, case ignored.
QStringList sortedCaseless(QStringList items);
// The sorted display, read from the sorted items: for each item, every record whose call
// is the item's call gives a line " " + number + " " + the item without its spaces.
QStringList sortedLines(const Roster &roster, const QStringList &sortedItems);
// The display in record order: five spaces, number, call, name, QTH.
QStringList recordOrderLines(const Roster &roster);

} // namespace DatabaseListing
