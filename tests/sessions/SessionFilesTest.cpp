/*
 * Exercises SessionFiles, the Save, Save As and Open commands of a check-in net, against a
 * temporary TestHome holding a four-member roster. Each test builds a Net, which joins a
 * CheckinSession, a WidgetSessionWindow over plain widgets and SessionFiles to the home's scripted
 * dialogs, clock and folders. A test then checks calls in and runs a command. The scripted dialogs
 * hand out queued file names from home.dialogs.files and button answers from home.dialogs.answers
 * in turn, and they record each chooser and message shown. Results are read back from the log
 * bytes, the window caption, the stations list, the session's changed flag and its record lookups.
 */
#include "SessionFilesTest.h"

#include "FileSizeLimit.h"
#include "PipeWatchdog.h"
#include "TestHome.h"
#include "platform/FileSizeSignal.h"
#include "roster/CheckinSession.h"
#include "sessions/SessionFiles.h"
#include "WidgetSessionWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The members are written in this order, so K5ABC is record 1 and KD5QQ record 4;
// openedLogCanBeContinued relies on the first three records matching list positions 1 to 3.
const QList<QStringList> Club = {
    {"K5ABC", "JOHN", "DALLAS"},
    {"W5XYZ", "MARY ANN", "AUSTIN"},
    {"N5AAA", "BOB", "WACO"},
    {"KD5QQ", "ANN", "PLANO"},
    {"**EOF*"},
};

// This is the title while no log is named; once a log is named the window adds " - " and the
// file's name, as the tests compare.
const QString Caption = QStringLiteral("Brellin Tuesday Night Net  Net Version 1 B1  12/15/26");

// The part of the main window the File commands see, over a member file, with the net
// control K5ABC. A check-in lists the member as the main window does.
class Net
{
public:
    // The roster is loaded before anything else so that check-ins can find members. The view reads
    // the net control call through a lambda on the member, so a test can pass an empty call. Each
    // return to check-in is counted in returnsToCheckin. Both lambdas capture this, so a Net must
    // stay at one address for as long as its view lives.
    explicit Net(TestHome &home, QString netControlCall = QStringLiteral("K5ABC"))
        : home(home), session(home.folders().memberFilePath()), netControlCall(std::move(netControlCall))
    {
        session.roster().load();
        window.setWindowTitle(Caption);
        heading.setText(QStringLiteral("NET CONTROL"));
        // These are the heading and the text the view shows for net control K5ABC, and
        // netControlHeading expects them back after an own log is opened.
        netControl.setText(QStringLiteral("JOHN   K5ABC"));
        view = std::make_unique<WidgetSessionWindow>(
            WidgetSessionWindow::Controls{&window, &stations, &checkins, &heading, &netControl},
            [this] { return this->netControlCall; }, [this] { ++returnsToCheckin; });
        // SessionFiles is built last because it takes the view and the session by reference.
        files = std::make_unique<SessionFiles>(*view, session, home.dialogs, home.clock, home.folders());
    }

    // Only a Listed outcome adds a station line and sets the count label to the list's row count.
    // Any other outcome, such as Duplicate, leaves both widgets as they were.
    void checkIn(const QStringList &calls)
    {
        for (const QString &call : calls) {
            const CheckinOutcome outcome = session.enter(call);
            if (outcome.kind == CheckinOutcome::Listed) {
                stations.addItem(stationLine(session.roster().slot(outcome.slot)));
                checkins.setText(QString::number(stations.count()));
            }
        }
    }

    // Returns the station lines in list order, in the same form as the lines of a log, for example
    // " K5ABC JOHN DALLAS" with its leading space.
    QStringList lines() const
    {
        QStringList all;
        for (int row = 0; row < stations.count(); ++row)
            all.append(stations.item(row)->text());
        return all;
    }

    // The name is simply appended to the folder, so sessionFolder() has to end with a separator
    // for the file to land inside the folder.
    QString logPath(const QString &name) const { return home.folders().sessionFolder() + name; }

    TestHome &home;
    CheckinSession session;
    QString netControlCall;
    QWidget window;
    QListWidget stations;
    QLabel checkins{QStringLiteral("0")};
    QLabel heading;
    QLabel netControl;
    std::unique_ptr<WidgetSessionWindow> view;
    std::unique_ptr<SessionFiles> files;
    // The tests expect one return per command, whether the command wrote, was cancelled or failed.
    int returnsToCheckin = 0;
};

// An unopenable or absent file gives empty bytes, so it compares equal to an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are made first, so a path in a folder that does not exist yet still works.
// QVERIFY in this void helper only returns from the helper: the failure is recorded, but the
// calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// This is the log that Save writes for K5ABC, W5XYZ and N5AAA on the clock's day: a count line, a
// date line, then one space-led line per station, each line ending in CRLF.
const QByteArray ThreeStationLog = "3\r\n12/15/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY ANN AUSTIN\r\n N5AAA BOB WACO\r\n";

} // namespace

void SessionFilesTest::saveAsProposesTodaysLog()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ", "N5AAA"});
    // The Save chooser is expected to start at this name in the session folder, a name that
    // follows from the clock's day.
    const QString chosen = net.logPath(QStringLiteral("261215.txt"));
    home.dialogs.files = {chosen};

    QVERIFY(net.files->save());   // no log yet: Save is Save As

    QCOMPARE(home.dialogs.choosers.size(), 1);
    const FakeDialogs::Chooser &chooser = home.dialogs.choosers.first();
    QVERIFY(chooser.save);
    QCOMPARE(chooser.start, chosen);
    QCOMPARE(chooser.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(chooser.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(fileBytes(chosen), ThreeStationLog);
    QCOMPARE(net.files->logPath(), chosen);
    // A successful write clears the changed flag, keeps no failure and puts the file name in the
    // caption.
    QVERIFY(!net.session.sessionChanged);
    QVERIFY(!net.files->saveFailed());
    QCOMPARE(net.window.windowTitle(), Caption + QStringLiteral(" - 261215.txt"));
    QCOMPARE(net.returnsToCheckin, 1);
    QVERIFY(home.dialogs.asked.isEmpty());
}

void SessionFilesTest::saveWritesOnlyWhatChanged()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ"});
    const QString path = net.logPath(QStringLiteral("net.txt"));
    home.dialogs.files = {path};
    QVERIFY(net.files->saveAs());

    // Unchanged since: Save writes nothing, not even over a file changed meanwhile.
    writeFile(path, "changed elsewhere");
    // The outside bytes survive, so an unchanged net makes Save skip the write without looking at
    // the file.
    QVERIFY(net.files->save());
    QCOMPARE(fileBytes(path), QByteArray("changed elsewhere"));

    // A check-in later, Save writes to the kept log without asking.
    net.checkIn({"N5AAA"});
    QVERIFY(net.files->save());
    QCOMPARE(fileBytes(path), ThreeStationLog);
    // There is still only one chooser: the second Save reused the kept path.
    QCOMPARE(home.dialogs.choosers.size(), 1);

    // Save As always writes, even unchanged.
    const QString copy = net.logPath(QStringLiteral("copy.txt"));
    home.dialogs.files = {copy};
    // Save As moves the kept log to the copy, so any later Save would write there.
    QVERIFY(net.files->saveAs());
    QCOMPARE(fileBytes(copy), ThreeStationLog);
    QCOMPARE(net.files->logPath(), copy);
}

void SessionFilesTest::cancelledSaveAsCancelsSave()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC"});

    QVERIFY(!net.files->save());   // the chooser's script is empty: cancelled

    QCOMPARE(home.dialogs.choosers.size(), 1);
    // Cancelling leaves no file in the session folder, keeps the net changed, flags no failure and
    // shows no message.
    QVERIFY(QDir(home.folders().sessionFolder()).isEmpty());
    QVERIFY(net.session.sessionChanged);
    QVERIFY(!net.files->saveFailed());
    QVERIFY(net.files->logPath().isEmpty());
    QVERIFY(home.dialogs.asked.isEmpty());
    QCOMPARE(net.returnsToCheckin, 1);
}

void SessionFilesTest::controlCharactersLeaveTheChosenName()
{
    // A line break pasted into the chooser's name made a file named with it and a caption
    // of two lines.
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ", "N5AAA"});
    // The name holds a line feed and a tab. The expected file is 261215.txt, so both characters
    // are dropped rather than replaced.
    home.dialogs.files = {net.logPath(QStringLiteral("2612\n15\t.txt"))};

    QVERIFY(net.files->saveAs());

    const QString path = net.logPath(QStringLiteral("261215.txt"));
    // QDir::Hidden is included so that a stray dot-file made by the save would also be listed and
    // fail the compare.
    QCOMPARE(QDir(home.folders().sessionFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"261215.txt"});
    QCOMPARE(fileBytes(path), ThreeStationLog);
    QCOMPARE(net.files->logPath(), path);
    QCOMPARE(net.window.windowTitle(), Caption + QStringLiteral(" - 261215.txt"));
}

void SessionFilesTest::failedSaveKeepsNetUnsaved_data()
{
    QTest::addColumn<bool>("sessionFolderBlocked");
    // A regular file stands where a folder must be: even root cannot write there.
    QTest::newRow("the net folder is a file") << true;
    // In this row the file stands at home's /plain, which is only the chosen log's folder; the
    // session folder itself stays free.
    QTest::newRow("the chosen log's folder is a file") << false;
}

void SessionFilesTest::failedSaveKeepsNetUnsaved()
{
    QFETCH(bool, sessionFolderBlocked);
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ"});
    // In either row the chosen log lies under a regular file, so the save cannot make its folder.
    const QString blocker = home.path() + (sessionFolderBlocked ? QStringLiteral("/DORVA Net") : QStringLiteral("/plain"));
    writeFile(blocker, "a file");
    home.dialogs.files = {blocker + QStringLiteral("/261215.txt")};

    QVERIFY(!net.files->saveAs());

    QVERIFY(net.files->saveFailed());
    QVERIFY(net.session.sessionChanged);
    QVERIFY(net.files->logPath().isEmpty());
    // A single Critical message reports the failure, and the two station lines stay listed.
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    QVERIFY(home.dialogs.asked.first().text.contains(QStringLiteral("could not be saved")));
    QCOMPARE(net.lines().size(), 2);
    QCOMPARE(net.returnsToCheckin, 1);

    // A save that works afterwards clears the failure.
    QFile::remove(blocker);
    // With the blocker removed, the next Save As can make the session folder it needs.
    home.dialogs.files = {net.logPath(QStringLiteral("261215.txt"))};
    QVERIFY(net.files->saveAs());
    QVERIFY(!net.files->saveFailed());
    QVERIFY(!net.session.sessionChanged);
}

void SessionFilesTest::failedWriteKeepsTheOldLog()
{
    FileSizeSignal::ignore();   // as at the program's start
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    const QString path = net.logPath(QStringLiteral("261215.txt"));
    writeFile(path, ThreeStationLog);
    net.checkIn({"K5ABC", "W5XYZ", "N5AAA", "KD5QQ"});
    QSignalSpy saved(net.files.get(), &SessionFiles::saved);
    home.dialogs.files = {path};

    // The result is kept outside the block so that the limit applies only to this one saveAs call.
    bool written = true;
    {
        // The disk takes no more than the old log: the new one, a line longer, fails.
        const FileSizeLimit limit(ThreeStationLog.size());
        written = net.files->saveAs();
    }

    QVERIFY(!written);
    // Both the old bytes and the folder's single entry are checked: a failed save must neither
    // shorten the existing log nor leave another file beside it.
    QCOMPARE(fileBytes(path), ThreeStationLog);
    QCOMPARE(QDir(home.folders().sessionFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"261215.txt"});
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    QCOMPARE(home.dialogs.asked.first().text,
             QStringLiteral("The session log could not be saved to %1.\n\nCannot write %1: File too large\n\n"
                            "The net is kept, still unsaved.").arg(path));
    // Nothing is emitted, logPath stays empty and the caption names no file, even though the
    // chosen file already existed.
    QCOMPARE(saved.size(), 0);
    QVERIFY(net.files->saveFailed());
    QVERIFY(net.session.sessionChanged);
    QVERIFY(net.files->logPath().isEmpty());
    QCOMPARE(net.window.windowTitle(), Caption);
}

void SessionFilesTest::openedLogCanBeContinued()
{
    TestHome home;
    home.writeMembers(Club);
    const QString path = home.folders().sessionFolder() + QStringLiteral("261215.txt");
    {
        // The first Net is destroyed at the end of this block, so the second one starts only from
        // the saved file.
        Net first(home);
        first.checkIn({"K5ABC", "W5XYZ", "N5AAA"});
        home.dialogs.files = {path};
        QVERIFY(first.files->save());
    }

    // The next run opens the log and goes on with the net.
    Net next(home);
    // The spy is attached before open so that its one stationsReplaced emission is counted.
    QSignalSpy replaced(next.files.get(), &SessionFiles::stationsReplaced);
    home.dialogs.files = {path};
    QVERIFY(next.files->open());
    QCOMPARE(replaced.size(), 1);

    // Open's chooser starts at the session folder itself and is not a save chooser.
    QCOMPARE(home.dialogs.choosers.last().start, home.folders().sessionFolder());
    QVERIFY(!home.dialogs.choosers.last().save);
    QCOMPARE(next.lines(), QStringList({" K5ABC JOHN DALLAS", " W5XYZ MARY ANN AUSTIN", " N5AAA BOB WACO"}));
    QCOMPARE(next.checkins.text(), QStringLiteral("3"));
    QCOMPARE(next.window.windowTitle(), Caption + QStringLiteral(" - 261215.txt"));
    QCOMPARE(next.files->logPath(), path);
    QVERIFY(!next.session.sessionChanged);
    QCOMPARE(next.heading.text(), QStringLiteral("NET CONTROL"));

    const Roster &roster = next.session.roster();
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(next.session.recordAt(position), position);   // members 1 to 3 in list order
    // Record 2, W5XYZ, holds 2, its position in the opened list.
    QCOMPARE(roster.slot(2).checkedIn, qint16(2));
    // A call read from the log enters as a Duplicate. KD5QQ, which the log lacks, is Listed at
    // position 4 and marks the net changed.
    QCOMPARE(next.session.enter(QStringLiteral("W5XYZ")).kind, CheckinOutcome::Duplicate);
    const CheckinOutcome added = next.session.enter(QStringLiteral("KD5QQ"));
    QCOMPARE(added.kind, CheckinOutcome::Listed);
    QCOMPARE(next.session.recordAt(4), roster.findCall(QStringLiteral("KD5QQ")));
    QVERIFY(next.session.sessionChanged);
}

void SessionFilesTest::openWithUnsavedChanges_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<QString>("saveTo");   // what the Save As chooser answers: a file name, "" to cancel, "blocked"
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("opened");

    // Only a Yes whose Save As succeeds writes unsaved.txt. A Yes that ends in a cancel or a
    // failure keeps the net, just as Cancel does.
    QTest::newRow("Yes saves, then opens") << Dialogs::Button::Yes << "unsaved.txt" << true << true;
    QTest::newRow("No discards, then opens") << Dialogs::Button::No << QString() << false << true;
    QTest::newRow("Cancel keeps the net") << Dialogs::Button::Cancel << QString() << false << false;
    QTest::newRow("Yes, its Save As cancelled, keeps the net") << Dialogs::Button::Yes << "" << false << false;
    QTest::newRow("Yes, its save failed, keeps the net") << Dialogs::Button::Yes << "blocked" << false << false;
}

void SessionFilesTest::openWithUnsavedChanges()
{
    QFETCH(Dialogs::Button, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, saved);
    QFETCH(bool, opened);

    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    const QString log = net.logPath(QStringLiteral("older.txt"));
    // The one-line older log is written before the check-ins, so a successful open replaces two
    // lines with one.
    writeFile(log, "1\r\n12/8/2026\r\n KD5QQ ANN PLANO\r\n");
    net.checkIn({"K5ABC", "W5XYZ"});
    const QStringList unsaved = net.lines();

    home.dialogs.answers = {answer};
    // On Yes, the first queued chooser answer goes to the Save As that the question starts:
    // nullopt cancels it, and a path under /plain cannot be written. The older log's name is
    // queued last, for Open's own chooser.
    if (answer == Dialogs::Button::Yes) {
        const QString blocker = home.path() + QStringLiteral("/plain");
        writeFile(blocker, "a file");
        if (saveTo == QLatin1String("blocked"))
            home.dialogs.files.append(blocker + QStringLiteral("/x.txt"));
        else if (saveTo.isEmpty())
            home.dialogs.files.append(std::nullopt);
        else
            home.dialogs.files.append(net.logPath(saveTo));
    }
    home.dialogs.files.append(log);
    QSignalSpy replaced(net.files.get(), &SessionFiles::stationsReplaced);

    QCOMPARE(net.files->open(), opened);
    QCOMPARE(replaced.size(), opened ? 1 : 0);

    // The net was changed by the check-ins, so every row is asked the same question, with Cancel
    // as the default button.
    const FakeDialogs::Asked &question = home.dialogs.asked.first();
    QCOMPARE(question.title, QStringLiteral("Session"));
    QCOMPARE(question.text, QStringLiteral("Do you want to Save the Session?"));
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNoCancel);
    QCOMPARE(question.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(question.defaultButton, Dialogs::Button::Cancel);

    QCOMPARE(QFile::exists(net.logPath(QStringLiteral("unsaved.txt"))), saved);
    if (saved)
        QVERIFY(fileBytes(net.logPath(QStringLiteral("unsaved.txt"))).endsWith(" W5XYZ MARY ANN AUSTIN\r\n"));
    QCOMPARE(net.lines(), opened ? QStringList{" KD5QQ ANN PLANO"} : unsaved);
    QCOMPARE(net.checkins.text(), QString::number(net.lines().size()));
    QCOMPARE(net.session.checkinCount(), net.lines().size());
    // After an open the net matches the log it came from, so it is unchanged; a kept net stays
    // changed.
    QCOMPARE(net.session.sessionChanged, !opened);
    // The net that was replaced is no longer checked in; a kept one still is.
    QCOMPARE(net.session.enter(QStringLiteral("W5XYZ")).kind,
             opened ? CheckinOutcome::Listed : CheckinOutcome::Duplicate);
}

void SessionFilesTest::cancelledOpenKeepsNet()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ"});
    // With the flag cleared by hand, Open asks nothing first, and its chooser meets an empty
    // queue, which counts as a cancel.
    net.session.sessionChanged = false;

    QVERIFY(!net.files->open());   // nothing changed: no question, and the chooser is cancelled

    QVERIFY(home.dialogs.asked.isEmpty());
    QCOMPARE(net.lines().size(), 2);
    QCOMPARE(net.checkins.text(), QStringLiteral("2"));
    QCOMPARE(net.session.enter(QStringLiteral("W5XYZ")).kind, CheckinOutcome::Duplicate);
    QCOMPARE(net.returnsToCheckin, 1);
}

void SessionFilesTest::badLogKeepsNet()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ"});
    const QString junk = net.logPath(QStringLiteral("junk.txt"));
    // The size argument of 16 keeps the embedded zero bytes, which would end a plain C string
    // early.
    writeFile(junk, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // No answers the save question that the changed net raises, so Open goes on to the chooser and
    // reads the file.
    home.dialogs.answers = {Dialogs::Button::No};
    home.dialogs.files = {junk};

    QVERIFY(!net.files->open());

    // The last message is the refusal, which comes after the save question.
    const FakeDialogs::Asked &told = home.dialogs.asked.last();
    QCOMPARE(told.icon, Dialogs::Icon::Critical);
    QVERIFY(told.text.contains(QStringLiteral("could not be opened as a session log")));
    QVERIFY(told.text.contains(QStringLiteral("not text")));
    QCOMPARE(net.lines().size(), 2);
    QVERIFY(net.session.sessionChanged);
    QVERIFY(net.files->logPath().isEmpty());
    QCOMPARE(net.window.windowTitle(), Caption);
}

void SessionFilesTest::pipeIsRefusedWithoutWaiting()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    net.checkIn({"K5ABC", "W5XYZ"});
    // The net is marked saved so that Open asks nothing; the refusal is then the only message.
    net.session.sessionChanged = false;
    QVERIFY(QDir().mkpath(home.folders().sessionFolder()));
    const QString pipe = net.logPath(QStringLiteral("pipe.txt"));
    const PipeWatchdog watchdog(pipe);
    QVERIFY(watchdog.made());
    home.dialogs.files = {pipe};

    QVERIFY(!net.files->open());

    // The expected message names the path as not a regular file, so Open must reject the pipe
    // before reading from it.
    QVERIFY(!watchdog.hadToLetGo());
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().text,
             QStringLiteral("%1 could not be opened as a session log.\n\n%1 is not a regular file (a folder, a pipe "
                            "or a device stands in its place).\n\nThe stations list is unchanged.").arg(pipe));
    QCOMPARE(net.lines().size(), 2);
    QVERIFY(net.files->logPath().isEmpty());
}

void SessionFilesTest::netControlHeading_data()
{
    QTest::addColumn<QString>("netControlCall");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");

    // The columns are the Net's call, the log to open, and the expected heading and caption. When
    // the log's first station is not the call, or no call is set, the heading becomes ALT NET
    // CONTROL and the caption shows the first station with two spaces, against three for the own
    // net control. An empty log keeps the own heading.
    QTest::newRow("today's net control first") << "K5ABC" << ThreeStationLog << "NET CONTROL" << "JOHN   K5ABC";
    QTest::newRow("another station first") << "K5ABC" << QByteArray("1\r\n12/8/2026\r\n W5XYZ MARY ANN AUSTIN\r\n")
                                           << "ALT NET CONTROL" << "MARY  W5XYZ";
    QTest::newRow("no net control today") << "" << ThreeStationLog << "ALT NET CONTROL" << "JOHN  K5ABC";
    QTest::newRow("an empty net") << "K5ABC" << QByteArray("0\r\n12/8/2026\r\n") << "NET CONTROL" << "JOHN   K5ABC";
}

void SessionFilesTest::netControlHeading()
{
    QFETCH(QString, netControlCall);
    QFETCH(QByteArray, log);
    QFETCH(QString, heading);
    QFETCH(QString, caption);

    TestHome home;
    home.writeMembers(Club);
    Net net(home, netControlCall);
    const QString path = net.logPath(QStringLiteral("log.txt"));
    writeFile(path, log);
    home.dialogs.files = {path};
    QVERIFY(net.files->open());
    // The heading and caption are set from the opened log, not from the Net's construction.
    QCOMPARE(net.heading.text(), heading);
    QCOMPARE(net.netControl.text(), caption);

    // A later log that today's net control began brings the own heading back.
    if (netControlCall.isEmpty())
        return;
    const QString own = net.logPath(QStringLiteral("own.txt"));
    writeFile(own, ThreeStationLog);
    home.dialogs.files = {own};
    QVERIFY(net.files->open());
    QCOMPARE(net.heading.text(), QStringLiteral("NET CONTROL"));
    QCOMPARE(net.netControl.text(), QStringLiteral("JOHN   K5ABC"));
}

void SessionFilesTest::logShortOfItsCount()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    const QString path = net.logPath(QStringLiteral("short.txt"));
    // The count line says 5, but only two station lines follow, and K7ZZZ is no member.
    writeFile(path, "5\r\n12/8/2026\r\n K5ABC JOHN DALLAS\r\n K7ZZZ VISITOR HOME\r\n");
    home.dialogs.files = {path};

    QVERIFY(net.files->open());

    QCOMPARE(net.lines(), QStringList({" K5ABC JOHN DALLAS", " K7ZZZ VISITOR HOME"}));
    QCOMPARE(net.checkins.text(), QStringLiteral("2"));
    QCOMPARE(net.session.recordAt(1), 1);
    QCOMPARE(net.session.recordAt(2), 0);   // no member has that call
    // One Information message reports the shortfall rather than a Critical one, and the log is
    // still opened.
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Information);
    QVERIFY(home.dialogs.asked.first().text.contains(QStringLiteral("counts 5 check-ins but holds 2 station lines")));
}

void SessionFilesTest::partlyReadLogIsNeverWrittenOver()
{
    TestHome home;
    home.writeMembers(Club);
    Net net(home);
    const QString path = net.logPath(QStringLiteral("older.txt"));
    // The count is 2 but four station lines follow, so only K5ABC and W5XYZ are listed and the
    // last two lines stay unread.
    const QByteArray log = "2\r\n12/8/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY ANN AUSTIN\r\n"
                           " N5AAA BOB WACO\r\n K7ZZZ VISITOR HOME\r\n";
    writeFile(path, log);
    home.dialogs.files = {path};
    QVERIFY(net.files->open());
    QVERIFY(home.dialogs.asked.first().text.endsWith(QStringLiteral("only the first 2 are listed.")));
    // After KD5QQ the net holds three stations, which is what the later Save to a new name writes.
    net.checkIn({"KD5QQ"});
    const QString refusal =
        QStringLiteral("older.txt was only partly read when it was opened: saving over it would lose the station "
                       "lines that are not listed.\n\nChoose another name. The net is kept, still unsaved.");

    // Save asks for a name, proposing today's log; neither it nor Save As takes the old log.
    home.dialogs.files = {path, path};
    // Each command takes one queued copy of the old path and refuses it with the same message.
    QVERIFY(!net.files->save());
    QVERIFY(!net.files->saveAs());
    QCOMPARE(fileBytes(path), log);
    // Three choosers in all: Open's, then one each for Save and Save As.
    QCOMPARE(home.dialogs.choosers.size(), 3);
    QVERIFY(home.dialogs.choosers.at(1).save);
    QCOMPARE(home.dialogs.choosers.at(1).start, net.logPath(QStringLiteral("261215.txt")));
    QCOMPARE(home.dialogs.asked.size(), 3);
    QCOMPARE(home.dialogs.asked.at(1).text, refusal);
    QCOMPARE(home.dialogs.asked.at(2).text, refusal);
    QCOMPARE(home.dialogs.asked.at(2).icon, Dialogs::Icon::Exclamation);
    QVERIFY(net.session.sessionChanged);
    // The caption still names the old log even though writing to it is refused.
    QCOMPARE(net.window.windowTitle(), Caption + QStringLiteral(" - older.txt"));

    // Another name takes the net, and later Saves go on writing there.
    const QString today = net.logPath(QStringLiteral("261215.txt"));
    home.dialogs.files = {today};
    QVERIFY(net.files->save());
    // The count line now matches the three listed stations; the two unread lines of the old log
    // are not carried over.
    QCOMPARE(fileBytes(today), QByteArray("3\r\n12/15/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY ANN AUSTIN\r\n"
                                          " KD5QQ ANN PLANO\r\n"));
    net.checkIn({"N5AAA"});
    QVERIFY(net.files->save());
    QVERIFY(fileBytes(today).endsWith(" N5AAA BOB WACO\r\n"));
    // A fourth chooser means only the first Save to the new name asked; the Save after N5AAA wrote
    // there directly.
    QCOMPARE(home.dialogs.choosers.size(), 4);
    // The partly read log keeps its exact bytes through every save.
    QCOMPARE(fileBytes(path), log);
}
