/*
 * Declares the traffic window tests, each run on a fresh Desk.
 */
#pragma once

#include <QObject>

class TrafficWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void listingsAreTypedAndJournalled();
    void refusedListingKeepsWhatWasTyped();
    void misspeltPrecedenceIsRefused();
    void passingAndRemovingFollowTheJournal();
};
