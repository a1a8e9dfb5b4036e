#pragma once

#include "Ics309Row.h"

#include <QByteArray>
#include <QList>

// ICS 309 log lines as comma-separated values, in the form NetCsv writes (UTF-8 after a
// byte order mark, a header row, CR LF, its quoting and its guard against formulas):
// Time, From, Msg #, To, Subject.
namespace Ics309Csv {

QByteArray toBytes(const QList<Ics309Row> &rows);

} // namespace Ics309Csv
