/*
 * Runs one station of a shared net in a child copy of the test executable and drives it from the
 * test through pipes. In the test, start() gives the child a private home and the offscreen
 * platform, launches the executable with the child flag and the server's coordinates, and waits
 * for the child's first line, "joined" or "restarted". In the child, runChild() builds a main
 * window on fake services, joins or restores, then reads newline-ended commands from standard
 * input and writes one reply line for each to standard output. ask() writes a command, and
 * waitForLine() buffers output_ until a line with the expected first word arrives, dropping any
 * other lines it passes.
 */
#include "StationProcess.h"

#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeKeyboardLocks.h"
#include "FakeSounds.h"
#include "MainWindowParts.h"
#include "ModalDialog.h"
#include "app/MainWindow.h"
#include "app/NetSharingParts.h"
#include "checkin/StationLineDelegate.h"
#include "checkin/StationLineMarks.h"
#include "history/HistoryService.h"
#include "platform/Folders.h"
#include "platform/SettingsStore.h"
#include "sharing/JoinNetDialog.h"
#include "widgets/WideCaretLineEdit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Marks a run as a child station; isChild looks for it only in argv[1], which is why start()
// passes it first.
const QString ChildFlag = QStringLiteral("--station-process");

// Flushes after every line because stdout into a pipe is block-buffered; without the flush the
// parent's waitForLine would wait until its deadline.
void reply(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Takes the first space-separated word of each stations list line and the 1-based rows whose marks
// say pending. For example, rows "K1ABC 59" and "W2XYZ" with the second pending, while online,
// give "state 1 K1ABC,W2XYZ 2".
QString stateOf(MainWindow &window)
{
    QStringList calls;
    QStringList pending;
    QListWidget *list = MainWindowParts::stationsList(window);
    for (int i = 0; i < list->count(); ++i) {
        calls.append(list->item(i)->text().trimmed().section(u' ', 0, 0));
        if (list->item(i)->data(StationLineDelegate::MarksRole).value<StationLineMarks>().pending)
            pending.append(QString::number(i + 1));
    }
    // With no pending rows "-" stands in the third field, so the reply always has a word after the
    // calls.
    return QStringLiteral("state %1 %2 %3")
        .arg(window.sharing().isOnline() ? 1 : 0)
        .arg(calls.join(u','), pending.isEmpty() ? QStringLiteral("-") : pending.join(u','));
}

} // namespace

bool StationProcess::isChild(int argc, char *argv[])
{
    return argc > 1 && QString::fromLocal8Bit(argv[1]) == ChildFlag;
}

int StationProcess::runChild(const QStringList &arguments)
{
    // the program, the flag, how, host, port, database, user, operator's call
    if (arguments.size() < 8)
        return 2;
    // Positions 3 to 6 give the server location; a port that is not a number becomes 0 through
    // toInt.
    HistoryLocation server;
    server.engine = HistoryLocation::Engine::PostgreSQL;
    server.host = arguments.at(3);
    server.port = arguments.at(4).toInt();
    server.database = arguments.at(5);
    server.user = arguments.at(6);
    const QString call = arguments.at(7);

    SettingsStore settings;
    FakeSounds sounds;
    FakeDialogs dialogs;   // every question answered with its default button: Enter
    FakeClock clock(QDateTime::currentDateTime());
    FakeKeyboardLocks locks;
    FakeClipboard clipboard;
    HistoryService history(server);
    // Folders is rooted at HOME, which start() set to this station's home, so each station's
    // journal and settings stay apart and are found again after a kill and restart.
    AppServices services{settings, sounds, dialogs, clock, Folders(qEnvironmentVariable("HOME")), locks, clipboard};
    services.history = &history;
    NetIdentity identity;
    identity.userName = QStringLiteral("LOGGER");
    identity.userCall = call;
    MainWindow window(services, StartupValues(), identity);
    window.load();
    window.showNoNetControl();
    window.show();

    // For a join, the dialog is answered with Return in its list, and "joined" is connected before
    // join() so that the reply goes out whenever the signal fires.
    if (arguments.at(2) == QLatin1String("join")) {
        answerOnceShown<JoinNetDialog>([](JoinNetDialog &dialog) { QTest::keyClick(dialog.list(), Qt::Key_Return); });
        QObject::connect(&window.sharing(), &NetSharingParts::joined, [] { reply(QStringLiteral("joined")); });
        window.sharing().join();
    } else {
        // For a restart, the restore questions go to FakeDialogs and each is answered with its
        // default; the reply gives the number of questions asked and 1 or 0 for being shared
        // again, which start() checks.
        window.offerJournalRestore();
        reply(QStringLiteral("restarted %1 %2").arg(dialogs.asked.size()).arg(window.sharing().isShared() ? 1 : 0));
    }

    // Reading stdin through a notifier keeps the window's event loop running between commands.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // End of input, as when the parent closes its write channel, or a read error ends the
        // event loop, so exec returns and the child exits.
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        // A read can carry part of a line or several lines; the remainder waits in pending until
        // its newline arrives.
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString command = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            // An unknown command gets no reply, so the parent's ask for it runs out its timeout
            // and returns null.
            if (command.startsWith(QLatin1String("enter "))) {
                QTest::keyClicks(MainWindowParts::callBox(window), command.mid(6));
                QTest::keyClick(MainWindowParts::callBox(window), Qt::Key_Return);
                reply(QStringLiteral("entered"));
            } else if (command == QLatin1String("state")) {
                reply(stateOf(window));
            }
        }
    });
    return QCoreApplication::exec();
}

// The child's stderr goes straight to the test's own stderr, leaving stdout for reply lines only.
StationProcess::StationProcess(QString home, HistoryLocation server, QString operatorCall)
    : home_(std::move(home)), server_(std::move(server)), operatorCall_(std::move(operatorCall))
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

StationProcess::~StationProcess()
{
    // Closing the write channel gives the child end of input so it can quit normally; it is killed
    // only if it has not ended within five seconds.
    if (process_.state() != QProcess::NotRunning) {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            kill();
    }
}

// The child's HOME and XDG folders all point into home_, so a restart on the same home finds what
// the killed station left.
bool StationProcess::start(Start how, QString *error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home_ + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(environment);
    // Cleared so that a restart does not match lines left over from the previous run.
    output_.clear();
    process_.start(QCoreApplication::applicationFilePath(),
                   {ChildFlag, how == Start::Join ? QStringLiteral("join") : QStringLiteral("restart"), server_.host,
                    QString::number(server_.port), server_.database, server_.user, operatorCall_});
    if (!process_.waitForStarted(10000)) {
        *error = process_.errorString();
        return false;
    }
    const QString first = waitForLine(how == Start::Join ? QStringLiteral("joined") : QStringLiteral("restarted"), 30000);
    // waitForLine returns an empty, non-null string for a bare "joined", and null only on timeout
    // or exit, so isNull tells the two apart.
    if (first.isNull()) {
        *error = QStringLiteral("the station process did not start its net: ") + QString::fromUtf8(output_);
        return false;
    }
    // The rest after "restarted" is "QUESTIONS SHARED"; "2 1" passes, "1 0" fails.
    if (how == Start::Restart && !first.endsWith(QLatin1String(" 1"))) {
        *error = QStringLiteral("the restarted station did not join again (questions asked, joined): ") + first;
        return false;
    }
    return true;
}

// The reply is awaited under the command's first word, except that "enter" replies "entered";
// ask("state", ...) returns, for instance, "1 K1ABC -".
QString StationProcess::ask(const QString &command, int timeoutMs)
{
    process_.write((command + u'\n').toUtf8());
    return waitForLine(command.section(u' ', 0, 0) == QLatin1String("enter") ? QStringLiteral("entered")
                                                                              : command.section(u' ', 0, 0),
                       timeoutMs);
}

// Waits so that the process is really gone before a restart reuses its home.
void StationProcess::kill()
{
    process_.kill();   // SIGKILL: no end of any kind runs
    process_.waitForFinished(5000);
}

// The rest of the first line that starts with `prefix`; null when none came in time.
QString StationProcess::waitForLine(const QString &prefix, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        // Every complete line is taken out of output_, and lines that match neither form are
        // dropped.
        for (qsizetype end = output_.indexOf('\n'); end >= 0; end = output_.indexOf('\n')) {
            const QString line = QString::fromUtf8(output_.left(end));
            output_.remove(0, end + 1);
            if (line == prefix)
                return QStringLiteral("");
            // The trailing space keeps "state" from matching a line that begins "stateX".
            if (line.startsWith(prefix + u' '))
                return line.mid(prefix.size() + 1);
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
            return {};
        // Waits between 1 and 200 ms so that the deadline and a finished child are checked again
        // soon; with 150 ms left it waits 150.
        process_.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(200, deadline.remainingTime()))));
        output_ += process_.readAllStandardOutput();
    }
}
