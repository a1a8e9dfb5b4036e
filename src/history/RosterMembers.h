#pragma once

#include "HistoryDatabase.h"
#include "SessionLogImport.h"

class Roster;

// The member file's members, as the history's imports and attendance take them.
namespace RosterMembers {
MemberDirectory directory(const Roster &roster);
QList<KnownMember> known(const Roster &roster);
}
