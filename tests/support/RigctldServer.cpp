/*
 * Runs rigctld as a child process for tests. start() picks a port once, launches the program with
 * its HOME and working folder set to its own temporary folder, and then polls over TCP until the
 * program accepts connections. tune() sends setting lines over a fresh connection and checks every
 * answer. Each failing step records its reason through fail(). freeze() and thaw() pause and
 * resume the process by signal, and stop() resumes it before killing it and waiting for it to
 * exit.
 */
#include "RigctldServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Bounds the whole polling loop in waitUntilListening(). The failure message reports this limit in
// whole seconds.
constexpr int startTimeoutMs = 10000;
// Used twice per command(): once for the connect and once as the total time allowed for reading
// the answers.
constexpr int answerTimeoutMs = 5000;
// rigctld 4.5 may drop a connection made while it is still closing another client's.
constexpr int quietMs = 50;

// Returns an empty string when rigctld is not on the executable path, and isInstalled() depends on
// exactly that.
QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("rigctld"));
}

// Listens on port 0 so the system assigns an unused port, then releases it when the probe goes out
// of scope. Returns 0 when even listening fails, which start() reports as having no free port.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

RigctldServer::~RigctldServer()
{
    stop();
}

bool RigctldServer::isInstalled()
{
    return !program().isEmpty();
}

bool RigctldServer::fail(const QString &reason)
{
    error_ = QStringLiteral("rigctld test server: ") + reason;
    return false;
}

// The port is chosen lazily and then kept, so a restart after stop() binds the same port and a
// test can learn it before the first start().
int RigctldServer::port()
{
    if (port_ == 0)
        port_ = freePort();
    return port_;
}

bool RigctldServer::start()
{
    // An already running server counts as success and keeps the previous error text.
    if (isRunning())
        return true;
    error_.clear();
    if (!isInstalled())
        return fail(QStringLiteral("rigctld is not installed: run scripts/install-deps test"));
    if (!dir_.isValid())
        return fail(QStringLiteral("no temporary folder: ") + dir_.errorString());
    if (port() == 0)
        return fail(QStringLiteral("no free TCP port on 127.0.0.1"));
    // launch() only proves that the process began; waitUntilListening() proves that the port
    // answers.
    return launch() && waitUntilListening();
}

bool RigctldServer::launch()
{
    // Hamlib reads a settings file from the working folder and from HOME: both are ours.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.path());
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(dir_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    // Killed with the test process, however that ends.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Binds to host() and port_ through -T and -t, so the address the probes and tune() connect to
    // matches what rigctld listens on.
    process_.start(program(), {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"), host(), QStringLiteral("-t"),
                               QString::number(port_)});
    if (!process_.waitForStarted())
        return fail(QStringLiteral("could not run %1: %2").arg(program(), process_.errorString()));
    return true;
}

bool RigctldServer::waitUntilListening()
{
    const QDeadlineTimer deadline(startTimeoutMs);
    // Each round makes a connect attempt of up to 200 ms, then pauses 50 ms.
    while (!deadline.hasExpired()) {
        // If the process exited during startup, its merged stdout and stderr go into the error
        // text.
        if (!isRunning())
            return fail(QStringLiteral("it ended on port %1: %2").arg(port_).arg(QString::fromLocal8Bit(process_.readAll()).trimmed()));
        QTcpSocket probe;
        probe.connectToHost(host(), quint16(port_));
        if (probe.waitForConnected(200)) {
            probe.disconnectFromHost();
            // Pauses after closing the probe so that the first real client connection is not made
            // while rigctld is still closing this one.
            QThread::msleep(quietMs);
            return true;
        }
        QThread::msleep(50);
    }
    // Kills a process that never started listening, so a failed start leaves nothing running.
    stop();
    return fail(QStringLiteral("it did not take connections on port %1 within %2 s").arg(port_).arg(startTimeoutMs / 1000));
}

void RigctldServer::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    thaw();
    process_.kill();
    process_.waitForFinished();
}

void RigctldServer::freeze()
{
    if (isRunning())
        ::kill(pid_t(process_.processId()), SIGSTOP);
}

void RigctldServer::thaw()
{
    if (isRunning())
        ::kill(pid_t(process_.processId()), SIGCONT);
}

bool RigctldServer::tune(qint64 hz, const QString &hamlibMode)
{
    // Sends two lines and expects two answers; for example, tune(14070000, "USB") writes "F
    // 14070000\nM USB 0\n".
    return command("F " + QByteArray::number(hz) + "\nM " + hamlibMode.toLatin1() + " 0\n", 2);
}

// rigctld answers each setting command with "RPRT 0" when it took it.
bool RigctldServer::command(const QByteArray &lines, int answers)
{
    // Uses a new connection for every command and closes it afterwards.
    QTcpSocket socket;
    socket.connectToHost(host(), quint16(port_));
    if (!socket.waitForConnected(answerTimeoutMs))
        return fail(QStringLiteral("no connection for \"%1\": %2").arg(QString::fromLatin1(lines), socket.errorString()));
    socket.write(lines);
    QByteArray answer;
    const QDeadlineTimer deadline(answerTimeoutMs);
    // Reads until at least as many newlines as expected answers have arrived, the deadline passes,
    // or no more data comes.
    while (answer.count('\n') < answers && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    socket.disconnectFromHost();
    QThread::msleep(quietMs);
    // Requires an exact match: with two answers only "RPRT 0\nRPRT 0\n" passes, so any other code
    // or extra text fails.
    if (answer != QByteArray("RPRT 0\n").repeated(answers))
        return fail(QStringLiteral("\"%1\" was answered \"%2\"").arg(QString::fromLatin1(lines.trimmed()), QString::fromLatin1(answer.trimmed())));
    return true;
}
