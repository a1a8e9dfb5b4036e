#pragma once

#include <QString>

class CheckinDesk;
class CheckinSession;
class Dialogs;
class JournalNet;
class JournalReading;
class NetInfoPanel;
class NetJournal;
class QWidget;
class StationsPanel;

// Brings back a net that ended abnormally. The question names when the net began, its
// last check-in, how many stations it held and what of its journal was left out; Yes
// puts the stations list (its lines exactly as they stood), the check-in order and
// marks, the UNKNOWN list, the POWER tallies and the net control back into the window,
// No has the journal set aside and says where. The member file is never touched: a
// station is tied to the member whose record still holds its call, or to none.
class JournalRestore
{
public:
    // The parts of the main window a restored net goes into.
    class Window
    {
    public:
        QWidget *dialogParent;
        CheckinSession &session;
        CheckinDesk &desk;
        StationsPanel &stations;
        NetInfoPanel &netInfo;
    };

    static QString title() { return QStringLiteral("Restore the net?"); }
    static QString question(const JournalReading &reading);

    // Asks when the journal holds a net to bring back; true when it was restored.
    static bool offer(NetJournal &journal, Dialogs &dialogs, Window window);
    static void apply(const JournalNet &net, Window window);
};
