#pragma once

#include "AdifStation.h"
#include "history/HistoryNet.h"

#include <QByteArray>
#include <QDateTime>

// A net as an ADIF 3.1.0 file (.adi): a header, then one record per check-in with the
// station as the contact, in stations-list order. Net control's own check-in is no
// contact and has no record. Times are UTC; a check-in without a time (from an opened
// log) takes the net's start. Frequency, band and mode are written when the net knows
// them. Every field is printable ASCII on one line (see AdifText): .adi allows nothing
// else, and the *_INTL fields belong to the XML form only. Nothing is cut: ADIF limits
// no field's length. The flags go into COMMENT in words and, for programs that read
// them back, into the user-defined fields the header declares: NET_FLAGS (the letters),
// NET_RELAY (the relaying call), NET_LATE (Y) and NET_TRAFFIC (messages listed).
namespace AdifWriter {

QByteArray toBytes(const HistoryNet &net, const AdifStation &station, const QDateTime &created);

} // namespace AdifWriter
