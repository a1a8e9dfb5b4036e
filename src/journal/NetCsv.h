#pragma once

#include "JournalNet.h"
#include "flags/ClubFlags.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One line of the exported net.
class NetCsvRow
{
public:
    int order = 0;
    QString call;
    QString name;
    QString qth;
    QDateTime checkedInAt;   // null for a station without a time (one from an opened log)
    bool member = false;
    StationFlags flags;
    bool late = false;
};

// The stations of a net as comma-separated values: UTF-8 after a byte order mark (so a
// spreadsheet reads accented names right), a header row, CR LF after every row, a field
// quoted when it holds a comma, a quote, a CR or an LF, with its quotes doubled. A field
// that starts with =, +, -, @, a tab or a CR gets a leading apostrophe (inside the
// quotes), so a spreadsheet shows it as text and never runs it as a formula. Times are
// local, "yyyy-MM-dd HH:mm:ss"; the member column says "yes" or "no". One column per
// flag follows, headed by its meaning, "yes" or "no" (the relay column holds the relaying
// call), and a "late" column. Where the rows come from is the caller's choice.
namespace NetCsv {

QByteArray byteOrderMark();
// The standard flags when no club flags are given.
QByteArray header(const QList<FlagMeaning> &flags = ClubFlags().all());
QByteArray toBytes(const QList<NetCsvRow> &rows, const QList<FlagMeaning> &flags = ClubFlags().all());
QString field(const QString &text);
// The rows of a recorded net, in list order.
QList<NetCsvRow> rowsOf(const JournalNet &net);

} // namespace NetCsv
