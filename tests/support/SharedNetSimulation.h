#pragma once

#include "PostgresServer.h"
#include "SimulatedStation.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <memory>
#include <vector>

// Stations sharing one net on a PostgreSQL server of the test's own, each through a fault
// proxy of its own: a seeded mix of entries is made at random stations while links are
// frozen and reset and the server restarts, as a club's evening goes at its worst. Every
// step says what went wrong (empty when nothing), so a test or a benchmark can use it.
class SharedNetSimulation
{
public:
    class Size
    {
    public:
        int stations = 10;
        int entries = 1000;
        quint32 seed = 1;
        int entryGapMs = 30;        // between two moments with entries
        int entriesAtOnce = 3;      // made in one moment, on average
        int faultOneIn = 40;        // a link fault before about one entry in this many
        int longestFreezeMs = 3000;
        int restarts = 2;           // of the server, spread over the run
        int members = 150;
    };

    SharedNetSimulation(PostgresServer &server, const QString &database, Size size);
    ~SharedNetSimulation();

    // Makes the stations; the first shares the net and the others join it.
    QString open();
    // Makes the entries, with the faults among them.
    QString run();
    // The faults cleared, waits until every station has sent and received all.
    QString settle(int timeoutMs);
    // The net the server's event table builds, read directly.
    QString serverNet(JournalNet *net, QStringList *eventIds);

    // Every field in which two nets differ, named; empty when they are equal in all that
    // is shared. Not compared, being the station's own: the member record numbers of the
    // lines and the checked-in marks kept by record (each station's member file numbers
    // its members its own way; the lines' calls say which member checked in).
    static QStringList differences(const JournalNet &a, const JournalNet &b);

    static QString memberCall(int i);
    std::vector<std::unique_ptr<SimulatedStation>> stations;
    qint64 netId() const { return netId_; }
    int faultsMade() const { return freezes_ + resets_; }
    int freezes() const { return freezes_; }
    int resets() const { return resets_; }

private:
    JournalEvent nextEntry(const SimulatedStation &station);
    JournalEvent checkin(const SimulatedStation &station, const QString &call) const;
    void makeFault();
    void thawDue();
    QString restartServer();
    qint64 serverLast(class PostgresConnection &db, QString *error);

    PostgresServer &server_;
    QString database_;
    Size size_;
    QRandomGenerator random_;
    qint64 netId_ = 0;
    std::vector<QDeadlineTimer> frozenUntil_;   // per station; forever when not frozen
    int freezes_ = 0;
    int resets_ = 0;
};
