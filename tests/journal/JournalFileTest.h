#pragma once

#include <QObject>

// The journal's bytes: every event survives its record, and a reading keeps exactly the
// whole records that follow one another in a file that was torn, damaged or reordered,
// names each one it left out, and reads nothing from a file that is no journal.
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
    void searchIsBounded();
    void unreadableRecord_data();
    void unreadableRecord();
    void impossibleOrder_data();
    void impossibleOrder();
    void notAJournal_data();
    void notAJournal();
    void emptyAndHeaderOnly();
    void laterVersion();
};
