// Feeds arbitrary bytes to the member-file loader and checks what the rest of the
// program relies on: the end index and member count stay in range, no slot past the
// end holds a member, and every record written back has 46 bytes.
#include "roster/MemberRecord.h"
#include "roster/NearMatchFinder.h"
#include "roster/Roster.h"
#include "roster/Windows1252.h"

#include <cstdint>
#include <cstdlib>

static void check(bool condition)
{
    if (!condition)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(Windows1252::encode(Windows1252::decode(bytes)) == bytes);

    Roster roster;
    roster.loadFromBytes(bytes);
    check(roster.endIndex() >= 1 && roster.endIndex() <= Roster::MaxRecords + 1);
    check(roster.memberCount() >= 0 && roster.memberCount() < roster.endIndex());

    int members = 0;
    for (int n = 1; n < roster.endIndex(); ++n) {
        const RosterSlot &slot = roster.slot(n);
        if (slot.isBlank())
            continue;
        ++members;
        check(roster.findCall(slot.call) >= 1 && roster.findCall(slot.call) <= n);
        check(MemberRecord{slot.call, slot.name, slot.qth}.toBytes().size() == MemberRecord::Size);
    }
    check(members == roster.memberCount());
    for (int n = roster.endIndex() + 1; n <= Roster::SlotCount; ++n)
        check(roster.slot(n).isBlank());

    NearMatchFinder finder;
    const NearMatches matches = finder.suggest(roster, QStringLiteral("K5ABC"));
    check(matches.calls.size() <= roster.memberCount());
    return 0;
}
