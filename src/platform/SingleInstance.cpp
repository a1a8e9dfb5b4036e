/*
 * Keeps one running copy per lock folder. claim() takes a QLockFile in the folder without waiting.
 * The copy that gets the lock opens a local server whose name comes from the user id and a hash of
 * the folder's path. A later start that finds the lock held connects to that server instead; the
 * running copy emits showRequested() and replies with one line, and only that exact reply counts
 * as success. claimOrRefuse() turns the four Claim outcomes into an exit status, and tells the
 * user only when the running copy did not answer.
 */
#include "SingleInstance.h"

#include "Dialogs.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// The exact reply the running copy sends; askRunningCopy treats anything else, a cut-off line
// included, as no answer.
const QByteArray Shown = QByteArrayLiteral("shown\n");

// How long a second start waits for the running copy before it calls it unreachable.
constexpr int ConnectMs = 2000;
// Once connected, the second start waits this long in all for the reply; the deadline covers every
// read together, not each one.
constexpr int AnswerMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &lockFolder, QObject *parent)
    : QObject(parent), folder_(lockFolder), lock_(QDir(lockFolder).filePath(lockFileName()))
{
    // Only a dead holder makes a lock stale: a net runs for hours.
    lock_.setStaleLockTime(0);
    // Connected before claim() can call listen(), so no connection arrives without a handler.
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &lockFolder)
{
    // canonicalFilePath() is empty for a folder that does not exist yet, so the cleaned path is
    // hashed instead.
    const QString canonical = QFileInfo(lockFolder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(lockFolder) : canonical).toUtf8();
    // The user id keeps two users apart, and the first 24 hex digits of the path's SHA-256 keep
    // two folders apart while the name stays short.
    return QStringLiteral("kestrelo-net-%1-%2")
        .arg(getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24)));
}

QString SingleInstance::refusalText(const QString &lockFolder)
{
    return QStringLiteral("Kestrelo Net is already running for this home, but its window could not be brought "
                          "forward.\n\nUse the Kestrelo Net window that is open, or end it before starting the "
                          "program again.\n\n(The running copy holds %1.)")
        .arg(QDir(lockFolder).filePath(lockFileName()));
}

SingleInstance::Claim SingleInstance::claim()
{
    // The folder exists whenever another copy runs, so a refused start makes nothing.
    if (!QDir().mkpath(folder_))
        return Claim::Unguarded;
    // A timeout of 0 returns at once rather than waiting for the holder to let go.
    if (lock_.tryLock(0)) {
        listen();
        return Claim::Held;
    }
    // Any failure other than a lock held by a live process lets this copy run without the guard
    // rather than refuse.
    if (lock_.error() != QLockFile::LockFailedError)
        return Claim::Unguarded;
    return askRunningCopy() ? Claim::ShownElsewhere : Claim::Unreachable;
}

std::optional<int> SingleInstance::claimOrRefuse(Dialogs &dialogs)
{
    // Held and Unguarded both let this copy go on, so they give no status; ShownElsewhere ends
    // with 0; only Unreachable reaches the report and status 1.
    switch (claim()) {
    case Claim::Held:
    case Claim::Unguarded:
        return std::nullopt;
    case Claim::ShownElsewhere:
        return 0;
    case Claim::Unreachable:
        break;
    }
    std::fprintf(stderr,
                 "kestrelo-net: Kestrelo Net is already running for this home (it holds %s) and did not answer; "
                 "use its window, or end it before starting the program again.\n",
                 qPrintable(QDir(folder_).filePath(lockFileName())));
    dialogs.message(nullptr, QStringLiteral("Kestrelo Net"), refusalText(folder_), Dialogs::Buttons::Ok,
                    Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
    return 1;
}

void SingleInstance::listen()
{
    const QString name = serverName(folder_);
    // Holding the lock, a socket of that name can only be one left by a copy that died.
    QLocalServer::removeServer(name);
    // UserAccessOption restricts the socket to the same user, as the user id in its name already
    // assumes.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A failed listen is only reported: this copy still holds the lock and runs, but every later
    // start will end Unreachable.
    if (!server_.listen(name))
        std::fprintf(stderr, "kestrelo-net: a second start cannot bring this window forward: %s\n",
                     qPrintable(server_.errorString()));
}

void SingleInstance::answer()
{
    // One newConnection signal can stand for several clients, so every pending connection is
    // drained.
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit showRequested();
        // The signal is emitted before the reply is written, so a second start that reads the
        // reply knows the request was delivered.
        socket->write(Shown);
        socket->disconnectFromServer();
    }
}

bool SingleInstance::askRunningCopy() const
{
    QLocalSocket socket;
    const QString name = serverName(folder_);
    // The running copy may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer connecting(ConnectMs);
    // A refused connection fails at once, so the loop retries every 50 ms until the deadline; one
    // attempt may itself wait up to ConnectMs.
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(ConnectMs))
            break;
        if (connecting.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray reply;
    const QDeadlineTimer answering(AnswerMs);
    // The deadline is shared by every read: after 3 s of waiting, the next wait is at most 2 s,
    // and an expired deadline ends the loop.
    while (!reply.contains('\n') && socket.waitForReadyRead(int(answering.remainingTime())))
        reply += socket.readAll();
    return reply == Shown;
}
