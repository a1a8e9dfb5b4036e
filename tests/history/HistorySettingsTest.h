#pragma once

#include "PostgresServer.h"

#include <QObject>

// The history's place in the settings file, and the "Net History" dialog that chooses it.
class HistorySettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedValuesGiveALocation_data();
    void storedValuesGiveALocation();
    void writtenLocationReadsBackWithoutItsPassword_data();
    void writtenLocationReadsBackWithoutItsPassword();
    void dialogReturnsTheTypedServer();
    void dialogKeepsTheFileAndDropsThePassword();
    void dialogIsUsedWithTheKeyboardAlone();
    void incompleteServerIsNotAccepted();
    void testRunsAwayFromTheWindowAndAStaleAnswerIsDropped();
};

// "Test connection" against a real server of the test's own.
class HistorySettingsServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testConnectionTellsTheOutcome_data();
    void testConnectionTellsTheOutcome();
    void passwordAskedIsKeptForTheRunOnly();

private:
    QString freshDatabase();

    PostgresServer server_;
    int made_ = 0;
};
