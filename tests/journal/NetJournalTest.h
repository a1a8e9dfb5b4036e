#pragma once

#include <QObject>

// The journal as the window uses it: events reach the disk without waiting, an orderly
// end or a saved log leaves nothing to restore, an interrupted net is offered and taken
// back or set aside (never lost), and a journal that cannot be written is told once.
class NetJournalTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsReachTheDisk();
    void sharedNetIsTakenWholeOrAfterwards();
    void runningNetShowsLocalTimes();
    void orderlyEndLeavesNothingToRestore();
    void savedLogLeavesNothingToRestore();
    void acceptedNetGoesOn();
    void declinedNetIsSetAside();
    void pendingNetSurvivesAnotherEnd();
    void unsavedNetIsKeptButNotOffered();
    void unsavedEndKeepsAPendingNet();
    void unconfirmedEntriesOutliveEveryEnd_data();
    void unconfirmedEntriesOutliveEveryEnd();
    void tornJournalIsRestoredAndKept();
    void damagedJournalGoesOnFromItsWholeRecords();
    void unreadableFileIsKept_data();
    void unreadableFileIsKept();
    void unwritableFolderIsToldOnce_data();
    void unwritableFolderIsToldOnce();
    void largestNetIsReadBackWhole();
    void oversizedRecordIsRefused_data();
    void oversizedRecordIsRefused();
    void plantedLinksAreNotFollowed_data();
    void plantedLinksAreNotFollowed();
};
