#pragma once

#include "PostgresServer.h"

#include <QObject>

class PostgresServerTest : public QObject
{
    Q_OBJECT
public:
    // Run in a child of the test: starts a server, prints its folder and port, then dies
    // without running any destructor.
    static int startServerAndDie();

private slots:
    void initTestCase();
    void connectsAsTheTestRoleOnLoopback();
    void databasesAreIndependent();
    void createDatabaseGivesAFreshOne();
    void loginNeedsTheRightRoleAndPassword_data();
    void loginNeedsTheRightRoleAndPassword();
    void serverGoesAwayAndComesBack();
    void destructorStopsTheServerAndRemovesTheFolder();
    void diedTestProcessLeavesNothingRunning();

private:
    PostgresServer server_;
};
