#pragma once

#include "Ics309Header.h"
#include "Ics309Row.h"
#include "history/HistoryNet.h"

#include <QList>

// A net as ICS 309 log lines, in time order: the net opened by net control to ALL, each
// check-in to net control (its flags in words, late, relayed), each traffic listing and
// its passing, each recheck, and the net closed once it has ended. Times are local
// "HH:mm", with the date in front on every line when the net ran past midnight; a
// check-in without a time (from an opened log) comes right after the opening, with no
// time. Net control's own check-in is no message and has no line.
namespace Ics309Log {

QList<Ics309Row> rowsOf(const HistoryNet &net, const Ics309Header &header);

} // namespace Ics309Log
