#pragma once

#include "journal/JournalEvent.h"

#include <QString>

// Checks an entry that came from another station as this station checks what its
// operator types: a check-in's, an UNKNOWN's or a DUPLICATE's call by the club's call
// rules, names and QTHs by the member file's field rules (their widths, characters
// Windows-1252 holds), other calls as letters, digits and slashes, and every text free of
// control and format characters and within its bound.
namespace SharedEntryCheck {

// Empty when the entry is fit to show; else what is wrong, for a message (its text
// escaped).
QString problem(const JournalEvent &event);

} // namespace SharedEntryCheck
