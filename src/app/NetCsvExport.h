#pragma once

#include "journal/NetCsv.h"
#include "platform/Folders.h"

class Clock;
class Dialogs;
class QWidget;

// File > Export CSV: the stations of the running net written as a spreadsheet file
// the operator names, proposed beside the session logs under the day's log name. The
// file is replaced only once it is whole; a failure is told and changes nothing.
class NetCsvExport
{
public:
    NetCsvExport(Dialogs &dialogs, const Clock &clock, Folders folders);

    // True when the file was written; false after a cancel or a failure.
    bool run(QWidget *parent, const QList<NetCsvRow> &rows, const QList<FlagMeaning> &flags = ClubFlags().all());

    static QString title() { return QStringLiteral("Export CSV"); }
    static QString filter() { return QStringLiteral("CSV files (*.csv)"); }

private:
    Dialogs &dialogs_;
    const Clock &clock_;
    Folders folders_;
};
