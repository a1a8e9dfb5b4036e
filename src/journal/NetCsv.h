#pragma once

#include "JournalNet.h"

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
};

// The stations of a net as comma-separated values: UTF-8 after a byte order mark (so a
// spreadsheet reads accented names right), a header row, CR LF after every row, a field
// quoted when it holds a comma, a quote, a CR or an LF, with its quotes doubled. A field
// that starts with =, +, -, @, a tab or a CR gets a leading apostrophe (inside the
// quotes), so a spreadsheet shows it as text and never runs it as a formula. Times are
// local, "yyyy-MM-dd HH:mm:ss"; the member column says "yes" or "no". Where the rows come
// from is the caller's choice.
namespace NetCsv {

QByteArray byteOrderMark();
QByteArray header();
QByteArray toBytes(const QList<NetCsvRow> &rows);
QString field(const QString &text);
// The rows of a recorded net, in list order.
QList<NetCsvRow> rowsOf(const JournalNet &net);

} // namespace NetCsv
