#pragma once

#include "PostgresServer.h"

#include <QObject>

// Two (or three) main windows of the program, each with its own home, journal, member
// file and server connection, sharing one net through a real PostgreSQL server.
class SharedNetWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bothStationsShowEveryEntry();
    void oneCallAtBothAtOnceIsOneDuplicate();
    void serverRestartLosesAndDoublesNothing();
    void lateJoinerAndTakeOverAfterAStationIsGone();
    void memberChangesReachTheOtherStation();
    void hostileRowsHurtNoStation();
    void shareNeedsThePostgresHistory();
    void aStationKilledWhileCutOffRejoinsWithEveryEntry();
    void joiningWithOwnCheckinsAsks_data();
    void joiningWithOwnCheckinsAsks();
    void aPasswordAskedAtTheFirstConnectionServesHistoryAndSharing();
    void aProgramKilledWhileCutOffKeepsEveryEntry();
    void theHistoryKeepsNetControlsCountedEnd();

private:
    QString freshDatabase();

    PostgresServer server_;
    int made_ = 0;
};
