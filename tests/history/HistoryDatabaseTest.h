/*
 * Declares the history behaviour tests once and runs them on both storage engines. The base class
 * holds the shared test functions as private slots. Before each one it takes a new, empty location
 * from the pure virtual freshLocation, which each engine subclass supplies. The SQLite subclass
 * adds tests about files and keeps a temporary folder. The PostgreSQL subclass adds tests about a
 * server and keeps a PostgresServer. Each subclass also has its own counter.
 */
#pragma once

#include "PostgresServer.h"
#include "history/HistoryLocation.h"

#include <QObject>
#include <QTemporaryDir>

// The history's behaviour, the same on every engine: each engine's test gives a fresh,
// empty database for every test function.
class HistoryDatabaseTest : public QObject
{
    Q_OBJECT
protected:
    // This is protected and not a slot, so QtTest never runs it as a test. Each result must be
    // empty and unused by any earlier test, because the shared tests count on starting from
    // nothing.
    virtual HistoryLocation freshLocation() = 0;

private slots:
    // QtTest runs private slots in the order they are declared. A slot ending in _data fills the
    // rows for the slot of the same name, which then runs once for each row.
    void aNetSavedAgainReplacesItsCopy();
    void twoStationsWritingOneNetUndoNothing_data();
    void twoStationsWritingOneNetUndoNothing();
    void attendanceOverAPeriod();
    void attendanceCountsNetsAndNamesWithinThePeriod();
    void expectedStationsAreThoseOftenHeard();
    void lastHeardLeavesOutTheRunningNet();
    void importAddsEachLogOnceAndRefusesNonLogs();
    void cancelledImportLeavesWholeNets();
    void aFailedWriteLeavesTheEarlierCopy();
    void aNetKeepsFlagsRechecksTrafficAndRadio();
    void aVersionOneHistoryIsBroughtUpWithItsNets();
    void rowsNoProgramWritesRefuseTheNet_data();
    void rowsNoProgramWritesRefuseTheNet();
    void monthFiguresCountTheReportedNets();
    void everyTimeIsStoredAsUtcText();
    void timesOfEarlierVersionsReadBack_data();
    void timesOfEarlierVersionsReadBack();
};

// Runs every inherited test on SQLite files and adds the tests that concern files and file names.
class SqliteHistoryTest : public HistoryDatabaseTest
{
    Q_OBJECT
protected:
    HistoryLocation freshLocation() override;

private slots:
    void defaultFileIsInTheDataFolder();
    void badFilesAreRefusedByName_data();
    void badFilesAreRefusedByName();
    void laterVersionIsRefusedAndLeftAlone();
    void lockedDatabaseIsToldAndWrittenLater();
    void locationsFromTheCommandLine_data();
    void locationsFromTheCommandLine();
    void damagedHeldFilesAreSetAsideAndTold_data();
    void damagedHeldFilesAreSetAsideAndTold();
    void anImportReplacesALiveCopyThatNeverEnded();

private:
    // The folder and everything in it are deleted when the test object is destroyed, because
    // QTemporaryDir removes itself by default.
    QTemporaryDir folder_;
    int made_ = 0;
};

// Runs every inherited test on a PostgreSQL server and adds the tests that concern the server
// going away, hanging or refusing.
class PostgresHistoryTest : public HistoryDatabaseTest
{
    Q_OBJECT
protected:
    HistoryLocation freshLocation() override;

private slots:
    // QtTest calls this once, before the first test function of this class.
    void initTestCase();
    void refusedLoginIsToldWithoutThePassword();
    void netsHeldWhileTheServerIsAwayAreWrittenWhenItIsBack();
    void aFrozenServerDoesNotHoldTheEnd();
    void anOpeningThatHangsIsCutAtTheEnd();
    void aPasswordGivenDuringTheRunIsUsed();
    void aStaleCopyWaitingOnTheRowUndoesNoCountedEnd();
    void aNetThatCannotBeKeptIsToldAndTheEarlierCopyStays();
    void anEndTheServerRefusedIsWrittenAtTheNextStart();

private:
    PostgresServer server_;
    int made_ = 0;
};
