#pragma once

#include <QObject>

// Ten stations on one shared net through links that freeze and reset and a server that
// restarts: in the end every station shows the net the server's events build, and no
// entry made anywhere is lost.
class SharedNetSimulationTest : public QObject
{
    Q_OBJECT

private slots:
    void theComparisonNamesEachField_data();
    void theComparisonNamesEachField();
    void everyStationEndsWithTheServersNet();
};
