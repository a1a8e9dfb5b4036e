/*
 * Builds the database display's lines from a Roster without changing it. The sorted display takes
 * the members' sort items, orders them with case ignored, then looks each item's call up again to
 * find its record numbers.
 */
#include "DatabaseListing.h"

#include "roster/MemberRecord.h"
#include "roster/Roster.h"

#include <algorithm>

namespace {

const QString FiveSpaces = QStringLiteral("     ");

// Calls slots 1 to the end marker that hold a member, in record order.
template <typename Visit>
void forEachMember(const Roster &roster, Visit visit)
{
    // Stops at the end marker or the first index that is not a slot, so a member stored past the
    // marker is never listed.
    for (int n = 1; n <= roster.endIndex() && roster.isSlot(n); ++n) {
        const RosterSlot &slot = roster.slot(n);
        if (slot.call == MemberRecord::EndMarker)
            break;
        if (!slot.isBlank())
            visit(n, slot);
    }
}

QString memberText(const RosterSlot &slot)
{
    return QStringLiteral("%1 %2 %3").arg(slot.call, slot.name, slot.qth);
}

} // namespace

namespace DatabaseListing {

QString recordNumber(int n)
{
    // For example, 7 gives " 7".
    return QLatin1Char(' ') + QString::number(n);
}

QStringList sortItems(const Roster &roster)
{
    QStringList items;
    forEachMember(roster, [&](int, const RosterSlot &slot) { items.append(FiveSpaces + memberText(slot)); });
    return items;
}

QStringList sortedCaseless(QStringList items)
{
    // A stable sort keeps record order among items that differ only in case.
    std::stable_sort(items.begin(), items.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return items;
}

QStringList sortedLines(const Roster &roster, const QStringList &sortedItems)
{
    QStringList lines;
    for (const QString &item : sortedItems) {
        const QString text = trimSpaces(item);
        // A blank item ends the display; the items after it are not shown.
        if (text.isEmpty())
            break;
        // The call is the item's first word, six characters at most.
        QString key = text.left(MemberRecord::CallWidth);
        if (const qsizetype space = key.indexOf(QLatin1Char(' ')); space >= 0)
            key.truncate(space);
        // This scan does not stop at the end marker, and it adds a line for each record with the
        // call, so a call held twice gives two lines.
        for (int n = 1; n <= roster.endIndex() && roster.isSlot(n); ++n) {
            if (roster.slot(n).call == key)
                lines.append(QLatin1Char(' ') + recordNumber(n) + QLatin1Char(' ') + text);
        }
    }
    return lines;
}

QStringList recordOrderLines(const Roster &roster)
{
    QStringList lines;
    forEachMember(roster, [&](int n, const RosterSlot &slot) {
        lines.append(FiveSpaces + recordNumber(n) + QLatin1Char(' ') + memberText(slot));
    });
    return lines;
}

} // namespace DatabaseListing
