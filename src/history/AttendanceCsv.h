#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// An attendance table as comma-separated values, by the rules of the net's Export CSV:
// UTF-8 after a byte order mark, a header row, CR LF after every row, a field quoted
// when it holds a comma, a quote, a CR or an LF, and a formula start made harmless.
namespace AttendanceCsv {

QByteArray toBytes(const QStringList &headers, const QList<QStringList> &rows);

} // namespace AttendanceCsv
