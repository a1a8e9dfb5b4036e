#pragma once

#include "history/HistoryNet.h"

#include <QDateTime>

// The nets the export tests start from.
namespace ExportNets {

// A moment on the machine's own clock on 13 December 2026 (or another day).
QDateTime local(int hour, int minute, int day = 13);

// A station checked in at `at` (null: not known).
HistoryCheckin station(const QString &call, const QDateTime &at, const QString &name = {}, const QString &qth = {});

// DORVA's net of 13 December 2026, 19:00 to 19:42 local time on 146.520 MHz FM, net
// control K5ABC Bob. Besides him: W1AW mobile (rechecked at 19:20, one ROUTINE for
// Austin, number 101, passed), N0CALL short time and EOC staff, K5XYZ relayed by W1XYZ
// with traffic (two PRIORITY for Dallas, not passed), and KD5LAT mobile and late.
HistoryNet dorvaNet();

} // namespace ExportNets
