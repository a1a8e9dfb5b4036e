/*
 * Suggests roster calls that resemble an unknown one. For each slot, the suffixes after the call
 * digits of the typed and the roster call are found, and looksAlike compares them by length and
 * shared characters. The scan stops at the end marker.
 */
#include "NearMatchFinder.h"

#include "MemberRecord.h"
#include "Roster.h"

#include <algorithm>

namespace {

bool isDigitAt(const QString &text, qsizetype index)
{
    // isDigit alone accepts any Unicode digit; the code limit keeps it to ASCII 0-9. An index past
    // the end is no digit.
    return index < text.size() && text.at(index).isDigit() && text.at(index).unicode() < 128;
}

// Position 3 wins when both the second and the third character are digits; with neither,
// the previous position stays.
void updateDigitPosition(const QString &call, int &position)
{
    if (isDigitAt(call, 2))
        position = 3;
    else if (isDigitAt(call, 1))
        position = 2;
}

bool looksAlike(const QString &ts, const QString &rs)
{
    const qsizetype x = ts.size();
    const qsizetype y = rs.size();
    // Two 3-character suffixes match when they are equal, share their first two or last two
    // characters, when rs starts with ts[0] and ends with ts[2] or ts[1], or when rs holds all
    // three characters: "ABC" matches "AXB".
    if (x == 3 && y == 3) {
        return rs == ts
            || rs.left(2) == ts.left(2)
            || rs.right(2) == ts.right(2)
            || (rs.front() == ts[0] && rs.back() == ts[2])
            || (rs.front() == ts[0] && rs.back() == ts[1])
            || (rs.contains(ts[0]) && rs.contains(ts[1]) && rs.contains(ts[2]));
    }
    if (x == 2 && y == 3)
        return rs.left(2) == ts || rs.right(2) == ts;
    if (x == 2 && y == 2)
        return rs == ts || rs.contains(ts[0]) || rs.contains(ts[1]);
    if (x == 1 && y == 2)
        return rs.front() == ts[0] || rs.back() == ts[0];
    // Two single characters always match; any length pair not handled above, such as 3 against 4,
    // never does.
    return x == 1 && y == 1;
}

} // namespace

NearMatches NearMatchFinder::suggest(const Roster &roster, const QString &typed)
{
    NearMatches result;
    const int lastSlot = std::min(roster.endIndex(), int(Roster::SlotCount));
    for (int i = 1; i <= lastSlot; ++i) {
        const QString &candidate = roster.slot(i).call;
        // The marker closes the list, so nothing after it is compared, and reachedEnd tells the
        // caller the scan got there.
        if (candidate == MemberRecord::EndMarker) {
            result.reachedEnd = true;
            return result;
        }
        updateDigitPosition(typed, typedDigitPosition_);
        updateDigitPosition(candidate, rosterDigitPosition_);
        // With "AB1CD" typed, index 2 holds the digit, so its position is 3 and the suffix is "CD"
        // (x = 2). For the candidate "A1BCD", the digit is at index 1, so its suffix is "BCD" (y =
        // 3). The right two characters of "BCD" equal "CD", so it is suggested.
        const qsizetype x = typed.size() - typedDigitPosition_;
        const qsizetype y = candidate.size() - rosterDigitPosition_;
        // A candidate suffix shorter than the typed one, or a typed call with no suffix, is
        // skipped.
        if (y < x || x <= 0)
            continue;
        if (looksAlike(typed.mid(typedDigitPosition_, x), candidate.mid(rosterDigitPosition_, y)))
            result.calls.append(candidate);
    }
    return result;
}
