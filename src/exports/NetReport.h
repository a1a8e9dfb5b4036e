#pragma once

#include "history/HistoryNet.h"

#include <QDateTime>
#include <QString>

// A net's summary as plain text to paste into an e-mail or a radiogram: when it ran,
// QNI and QTC, net control, late check-ins, rechecks, relays, the flags counted, the
// traffic list by precedence and the frequency. Times are local. A net that has not
// ended runs until `now`. No line reaches 70 characters: longer ones wrap, indented.
// Lines end in a plain line feed.
namespace NetReport {

constexpr int MaxLineLength = 69;

QString text(const HistoryNet &net, const QDateTime &now);

} // namespace NetReport
