#pragma once

#include <QObject>

// The journal's bytes: every event survives its record, and a reading keeps exactly the
// whole, consistent records of a file that was torn, damaged, reordered or is no journal.
class JournalFileTest : public QObject
{
    Q_OBJECT

private slots:
    void eventRoundTrip_data();
    void eventRoundTrip();
    void everyKindReplays();
    void closingRecords_data();
    void closingRecords();
    void tornAtEveryOffset();
    void damagedRecord_data();
    void damagedRecord();
    void unreadableRecord_data();
    void unreadableRecord();
    void impossibleOrder_data();
    void impossibleOrder();
    void notAJournal_data();
    void notAJournal();
    void emptyAndHeaderOnly();
    void laterVersion();
};
