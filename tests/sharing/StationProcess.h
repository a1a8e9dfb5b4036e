#pragma once

#include "history/HistoryLocation.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// One station of a shared net as a program process of its own, so that a test can kill it
// for real (SIGKILL) and start it again on the same home folder. The test executable runs
// itself with "--station-process"; the child builds a main window with answers scripted as
// an operator pressing Enter (so a restore and a rejoin are taken), joins the net the
// server lists first, and then follows one command per line on its standard input:
//   enter CALL   types CALL in the CALL box and presses Enter
//   state        replies "state ONLINE LINES PENDING": 0/1, the calls and the lines
//                marked pending, comma-separated
// Each reply is one line on its standard output.
class StationProcess
{
public:
    enum class Start { Join, Restart };

    // In the child: runs the station until its input ends; what main() returns.
    static int runChild(const QStringList &arguments);
    static bool isChild(int argc, char *argv[]);

    // In the test: the station in `home`, its history and shared net at `server`.
    StationProcess(QString home, HistoryLocation server, QString operatorCall);
    ~StationProcess();

    bool start(Start how, QString *error);
    // Sends a command and waits for its reply line (the reply without its first word).
    QString ask(const QString &command, int timeoutMs);
    void kill();

private:
    QString waitForLine(const QString &prefix, int timeoutMs);

    QString home_;
    HistoryLocation server_;
    QString operatorCall_;
    QProcess process_;
    QByteArray output_;
};
