#pragma once

#include <QObject>

class NetJournalWindowTest : public QObject
{
    Q_OBJECT

public:
    // The net a killed run leaves behind: run by this test program itself as a child
    // process in `home`, which prints the window as it stands and waits to be killed.
    static int runNetToBeKilled(const QString &home);
    static QString childHomeVariable() { return QStringLiteral("KESTRELO_NET_TO_BE_KILLED"); }

private slots:
    void crashedNetIsRestoredExactly();
    void killedProgramIsOfferedBackAndRestored();
    void tornLastRecordRestoresTheNetBeforeIt();
    void declinedNetIsKeptAside();
    void endingDecidesWhatIsOffered_data();
    void endingDecidesWhatIsOffered();
    void unreadableJournalOffersNothing_data();
    void unreadableJournalOffersNothing();
    void unwritableJournalIsToldOnceAndTheNetGoesOn();
    void journalFailureNeverTakesTheKeys();
    void exportCsvWritesTheStations();
};
