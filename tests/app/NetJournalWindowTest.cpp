/*
 * Tests how the main window keeps a net in its journal and gives it back. A net is run with
 * scripted check-ins, then the window is dropped without ending, or its process is killed. A new
 * window over the same home answers the restore question, and netView of the new window must equal
 * netView taken before. The helpers build a forty-member club, type calls into the call box, and
 * flatten stations, traffic, unknown calls, tallies and net control into lines that can be
 * compared. Each simulated crash happens only after waitUntilDurable returns true. Other tests
 * cut, decline, damage or block the journal, vary how the net ends, and check the CSV export.
 */
#include "NetJournalWindowTest.h"

#include "MainWindowParts.h"
#include "FileSizeLimit.h"
#include "TestHome.h"
#include "app/JournalRestore.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/NetCsvExport.h"
#include "app/NetInfoPanel.h"
#include "journal/JournalFormat.h"
#include "journal/NetJournal.h"
#include "platform/FileSizeSignal.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorPanel.h"
#include "checkin/CheckinDesk.h"
#include "checkin/StationLineDelegate.h"
#include "checkin/StationLineMarks.h"
#include "traffic/TrafficWindow.h"
#include "roster/StatusText.h"
#include "widgets/WideCaretLineEdit.h"
#include "appearance/NoticeBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace MainWindowParts;

namespace {

// Two letters from i: i / 26 picks the first and i % 26 the second. So 0 gives W5AA, 3 gives W5AD,
// 12 gives W5AM and 39 gives W5BN. Only i from 0 to 675 stays within A to Z.
QString clubCall(int i)
{
    return QStringLiteral("W5%1%2").arg(QChar(u'A' + i / 26)).arg(QChar(u'A' + i % 26));
}

// JOE K5ABC, net control, first; then forty members W5AA, W5AB, ...
QList<QStringList> club()
{
    // Net control's record comes first, so K5ABC is a member and is shown with his name and town.
    QList<QStringList> records{{"K5ABC", "JOE", "MOBILE"}};
    for (int i = 0; i < 40; ++i)
        records.append({clubCall(i), QStringLiteral("OP %1").arg(i), QStringLiteral("TOWN %1").arg(i)});
    // Closes the list with the same "**EOF*" record every member list in these tests ends with.
    records.append({"**EOF*"});
    return records;
}

// Only net control's name and call are set; the manager fields keep their defaults.
NetIdentity joe()
{
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    return identity;
}

// A run as start-up makes it: the net control is checked in first, and the window shows.
std::unique_ptr<MainWindow> startRun(AppServices services)
{
    auto window = std::make_unique<MainWindow>(services, StartupValues(), joe());
    // load comes before show, as in the other tests, so the window is shown with its members
    // already read.
    window->load();
    window->show();
    return window;
}

void enter(MainWindow &w, const QString &typed)
{
    // typed may carry flags after the call (" /m /t", " /r w1xyz"), and they are typed into the
    // same box before Return.
    QTest::keyClicks(callBox(w), typed);
    QTest::keyClick(callBox(w), Qt::Key_Return);
}

void selectLine(MainWindow &w, int position)
{
    QListWidget *list = stationsList(w);
    // Scrolls first so that visualItemRect is on screen and the click lands on the line and not
    // outside the viewport.
    list->scrollToItem(list->item(position - 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(position - 1)).center());
}

void pressPower(MainWindow &w, const char *tally, Qt::MouseButton button = Qt::LeftButton)
{
    // tally is the object name of the power label, such as "lblPwrE". In runScriptedNet, three
    // left presses and one right press leave "power E:2".
    QTest::mouseClick(part<QLabel>(w, tally), button);
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Each stations-list line with the marks beside it.
QStringList markedLines(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        // Marks come from MarksRole, not from the text. A line with no marks still ends in '|', as
        // in "station: W5AD ANNE TOWN 3|".
        const auto marks = list->item(row)->data(StationLineDelegate::MarksRole).value<StationLineMarks>();
        texts.append(list->item(row)->text() + u'|' + marks.shortMarks().join(u' '));
    }
    return texts;
}

void listTraffic(MainWindow &w, const QString &station, const QString &precedence, const QString &count)
{
    // A QVERIFY that fails here returns only from this helper; QTest still records the test as
    // failed.
    TrafficWindow *traffic = w.findChild<TrafficWindow *>();
    traffic->stationBox()->setText(station);
    traffic->precedenceBox()->setText(precedence);
    traffic->countBox()->setText(count);
    QVERIFY(traffic->listTyped());
}

// Everything of the net the window shows, one line each, to compare two windows by.
QStringList netView(const MainWindow &w)
{
    // Each line carries a prefix such as "station:" or "unknown:", so equal text from two parts of
    // the window cannot be mistaken for one another when views are compared.
    QStringList view;
    for (const QString &line : markedLines(stationsList(w)))
        view.append(QStringLiteral("station:") + line);
    const QTableWidget *traffic = w.findChild<TrafficWindow *>()->table();
    for (int row = 0; row < traffic->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < traffic->columnCount(); ++column)
            cells << traffic->item(row, column)->text();
        view.append(QStringLiteral("traffic:") + cells.join(u'|'));
    }
    for (const QString &call : items(unknownCalls(w)))
        view.append(QStringLiteral("unknown:") + call);
    // The tallies and the net control heading are compared too, so a restore that brings back the
    // lines but not the counters still fails.
    view.append(QStringLiteral("check ins:") + checkinsFigure(w)->text());
    view.append(QStringLiteral("power E:") + part<QLabel>(w, "lblPwrE")->text());
    view.append(QStringLiteral("power C:") + part<QLabel>(w, "lblPwrC")->text());
    view.append(QStringLiteral("net control:") + netInfo(w)->netControlHeading() + u'|' + netControlLabel(w)->text());
    return view;
}

QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty, so a missing journal and an empty one compare
    // alike.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Makes the parent folder first, so a journal can be planted before the window has ever made
    // its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate makes a shorter cut replace the whole file on each round of the torn-record loop.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString journalPath(const TestHome &home)
{
    // The folder is joined to the name with no separator, so journalFolder() ends in one. That is
    // why a chop of one character gives the folder's own path.
    return home.folders().journalFolder() + NetJournal::fileName();
}

QStringList asideJournals(const TestHome &home)
{
    // Kept-aside journals are named like interrupted-20261215-190000.journal, which this pattern
    // matches. The cases that expect 0 show the live journal is never counted.
    return QDir(home.folders().journalFolder())
        .entryList({QStringLiteral("*-*.journal")}, QDir::Files, QDir::Name);
}

// A net of a few dozen check-ins as an evening brings them: duplicates, unknown calls,
// CLEAR, POWER presses both ways, a member's new name and a delete from the list. The
// clock moves on twenty seconds a step.
void runScriptedNet(MainWindow &w, FakeDialogs &dialogs, FakeClock &clock)
{
    // Each step moves the fake clock 20 s. The net starts at 19:00:00, and 38 steps bring the last
    // member's check-in to 19:12:40, the time the restore question shows.
    const auto step = [&] { clock.time = clock.time.addSecs(20); };
    // Counts the unknown calls used so far, giving KB9ZA, KB9ZB and KB9ZC in turn.
    int unknown = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        // Last call is triggered just before W5BB (i 27) is entered. In the export test, a station
        // entered after Last call is written as late.
        if (i == 27)
            w.menu().lastCall->trigger();
        // Flags typed after the call, and set by a key on the last station entered.
        const QString flags = i == 4 ? QStringLiteral(" /m /t") : i == 9 ? QStringLiteral(" /r w1xyz") : QString();
        // Calls are typed in lower case to check that entry accepts them. Line k of the list is
        // clubCall(k - 2) until the delete below.
        enter(w, clubCall(i).toLower() + flags);
        if (i == 11)
            w.menu().flagShortTime->trigger();
        if (i == 12)
            listTraffic(w, clubCall(i), QStringLiteral("P"), QStringLiteral("2"));
        if (i == 20)
            listTraffic(w, clubCall(i), QStringLiteral("R"), QStringLiteral("1"));
        // At i 6, 13, 20 and 27 an earlier member (i - 3) is entered again. That is a duplicate
        // and adds no line.
        if (i % 7 == 6) {
            step();
            enter(w, clubCall(i - 3));
        }
        // At i 4, 13 and 22 an unknown call is entered. It goes to the unknown list, not to the
        // stations list.
        if (i % 9 == 4) {
            step();
            enter(w, QStringLiteral("KB9Z%1").arg(QChar(u'A' + unknown++)));
        }
        if (i == 15)
            w.checkinDesk().clearSearchResults();
    }
    // Three left presses and one right press on E, then two on C. The restored view must show the
    // same tallies.
    pressPower(w, "lblPwrE");
    pressPower(w, "lblPwrE");
    pressPower(w, "lblPwrE");
    pressPower(w, "lblPwrE", Qt::RightButton);
    pressPower(w, "lblPwrC");
    pressPower(w, "lblPwrC");

    // OP 3's new name, on line 5.
    selectLine(w, 5);
    w.menu().editMember->trigger();
    editorPanel(w)->nameBox()->setText(QStringLiteral("ANNE"));
    // save writes the member file. crashedNetIsRestoredExactly checks that a restore leaves those
    // bytes as they are.
    w.memberEditor().save();

    // Line 8 (W5AG) leaves the net and the club.
    selectLine(w, 8);
    dialogs.answers = {Dialogs::Button::Yes};
    w.menu().deleteMember->trigger();

    step();
    // W5BJ brings the list back to 31 lines: net control and 30 members, minus the deleted W5AG,
    // plus this one.
    enter(w, clubCall(35));
    step();
    // One step later KB9ZZ is an unknown call, not a check-in, so the last check-in time stays
    // 19:12:40.
    enter(w, QStringLiteral("KB9ZZ"));
}

void crashAfterDurable(std::unique_ptr<MainWindow> &w)
{
    // The crash is simulated only once every record is durable, so the restored view can be
    // compared exactly with the one taken before.
    QVERIFY(w->journal().waitUntilDurable(5000));
    // Gone without an end of any kind, as a crash leaves it.
    w.reset();
}

// Starts a run over the home and answers the restore question with `answer`.
std::unique_ptr<MainWindow> restartAndAnswer(TestHome &home, Dialogs::Button answer)
{
    // The new window has no restore answered yet. asked is cleared after start-up, so the counts
    // the tests check hold only what offerJournalRestore asked.
    auto w = startRun(home.services());
    home.dialogs.asked.clear();
    home.dialogs.answers = {answer};
    w->offerJournalRestore();
    return w;
}

// The restored net goes on as the old one would have.
void checkNetGoesOn(MainWindow &w)
{
    // A snapshot of the lines: the duplicate and the unknown entries below must leave it as it is.
    const QStringList lines = items(stationsList(w));
    // W5AM is on the restored list, so the restored duplicate check must answer with the duplicate
    // status.
    enter(w, clubCall(12));
    QCOMPARE(statusLabel(w)->text(), StatusText::duplicate());
    // The deleted member is no member now.
    enter(w, clubCall(6));
    QCOMPARE(statusLabel(w)->text(), StatusText::notFound(clubCall(6)));
    QCOMPARE(items(stationsList(w)), lines);

    // Edit reaches the member of the line chosen, past the removed line too.
    for (int position : {2, 5, 12}) {
        selectLine(w, position);
        w.menu().editMember->trigger();
        // For " W5AD ANNE TOWN 3", section(' ', 0, 1) is " W5AD". The empty field before the
        // leading space is section 0, so a space is put before the call to match.
        QCOMPARE(u' ' + editorPanel(w)->callBox()->text(), lines.at(position - 1).section(u' ', 0, 1));
        // cancel, so that choosing the line writes nothing to the member file.
        w.memberEditor().cancel();
    }
    enter(w, clubCall(39));
    // clubCall(39) is W5BN, and it lands last with its member's name and town.
    QCOMPARE(items(stationsList(w)).last(), QStringLiteral(" W5BN OP 39 TOWN 39"));
    // 31 restored lines plus W5BN give a figure of 32.
    QCOMPARE(checkinsFigure(w)->text(), QString::number(lines.size() + 1));
}

} // namespace

int NetJournalWindowTest::runNetToBeKilled(const QString &home)
{
    // Set before SettingsStore and Folders are made, so anything that reads HOME or
    // XDG_CONFIG_HOME then sees the test's home.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    SettingsStore settings(SettingsStore::defaultFilePath());
    FakeSounds sounds;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeKeyboardLocks locks;
    FakeClipboard clipboard;
    // The fakes are made here by hand, since the child gets only a path and no TestHome.
    auto w = startRun(AppServices{settings, sounds, dialogs, clock, Folders(home), locks, clipboard});
    runScriptedNet(*w, dialogs, clock);
    // Exit code 2 if the journal did not become durable in time. The parent then never sees
    // "ready" and fails.
    if (!w->journal().waitUntilDurable(5000))
        return 2;
    for (const QString &line : netView(*w))
        std::printf("view:%s\n", qUtf8Printable(line));
    // The flush puts "ready" and the view lines in the pipe before the parent can kill the
    // process.
    std::printf("ready\n");
    std::fflush(stdout);
    // Waits to be killed; a parent that went away first is not waited for long.
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    // The event loop runs until the parent kills the process, or until the 60 s timer quits it.
    return QCoreApplication::exec();
}

void NetJournalWindowTest::crashedNetIsRestoredExactly()
{
    TestHome home;
    home.writeMembers(club());
    auto w = startRun(home.services());
    runScriptedNet(*w, home.dialogs, home.clock);
    const QStringList before = netView(*w);
    // 31 station lines: net control and 30 members, minus W5AG, plus W5BJ.
    QCOMPARE(before.filter(QRegularExpression(QStringLiteral("^station:"))).size(), 31);
    QVERIFY(before.contains(QStringLiteral("station: W5AD ANNE TOWN 3|")));
    QVERIFY(before.contains(QStringLiteral("traffic:1|W5AM|PRIORITY||2||listed")));
    QVERIFY(before.contains(QStringLiteral("power E:2")));
    crashAfterDurable(w);
    // Taken after the crash, so it already holds ANNE and the deleted W5AG. The restore must not
    // write over it.
    const QByteArray members = home.memberBytes();

    // The clock is moved on before the restart. The question must still give the journal's times,
    // 19:00:00 and 19:12:40, not the clock's.
    home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(21, 30));
    w = restartAndAnswer(home, Dialogs::Button::Yes);
    QCOMPARE(home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &question = home.dialogs.asked.first();
    QCOMPARE(question.title, JournalRestore::title());
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(question.icon, Dialogs::Icon::Question);
    QVERIFY2(question.text.contains(QStringLiteral("Net started: 15 December 2026 19:00:00\n")), qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("Last check-in: 15 December 2026 19:12:40\n")), qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("Stations: 31\n")), qPrintable(question.text));
    // "left out" would appear only if the journal gave back fewer records than were written.
    QVERIFY(!question.text.contains(QStringLiteral("left out")));

    QCOMPARE(netView(*w), before);
    QCOMPARE(home.memberBytes(), members);
    QVERIFY(!w->menu().editMember->isEnabled());
    // The restored net counts as changed, so its log is still to be saved.
    QVERIFY(w->session().sessionChanged);
    checkNetGoesOn(*w);
}

void NetJournalWindowTest::killedProgramIsOfferedBackAndRestored()
{
    TestHome home;
    home.writeMembers(club());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child reads its home from this variable. QT_QPA_PLATFORM offscreen lets it show a window
    // with no display.
    environment.insert(childHomeVariable(), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The child's stderr goes straight to this process's stderr, so only stdout is read for
    // "ready" and the view.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    // Reads in 1 s slices until "ready" arrives, the child stops, or 120 s pass, whichever comes
    // first.
    const QDeadlineTimer deadline(120000);
    while (!output.contains("ready\n") && child.state() == QProcess::Running && !deadline.hasExpired()) {
        child.waitForReadyRead(1000);
        output += child.readAllStandardOutput();
    }
    QVERIFY2(output.contains("ready\n"), output.constData());
    child.kill();   // SIGKILL: no handler, no destructor, nothing flushed
    QVERIFY(child.waitForFinished());
    // CrashExit confirms the child was killed and did not exit on its own.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QStringList before;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("view:"))
            before.append(QString::fromUtf8(line.mid(5)));
    }
    // More than 30 because the stations alone give 31 lines. Fewer means the output was cut.
    QVERIFY(before.size() > 30);

    auto w = restartAndAnswer(home, Dialogs::Button::Yes);
    QCOMPARE(home.dialogs.asked.size(), 1);
    QVERIFY(home.dialogs.asked.first().text.contains(QStringLiteral("Stations: 31\n")));
    QCOMPARE(netView(*w), before);
    checkNetGoesOn(*w);
}

void NetJournalWindowTest::tornLastRecordRestoresTheNetBeforeIt()
{
    TestHome home;
    home.writeMembers(club());
    auto w = startRun(home.services());
    for (int i = 0; i < 4; ++i)
        enter(*w, clubCall(i));
    enter(*w, QStringLiteral("KB9ZA"));
    pressPower(*w, "lblPwrC");
    QVERIFY(w->journal().waitUntilDurable(5000));
    const QStringList before = netView(*w);
    // The file's size before W5AU is entered is the offset where the last record starts.
    const qsizetype lastStart = QFileInfo(journalPath(home)).size();
    enter(*w, clubCall(20));
    const QStringList after = netView(*w);
    crashAfterDurable(w);
    const QByteArray bytes = fileBytes(journalPath(home));
    // More than 8 bytes past the start, so the loop has cuts inside the record, not only at its
    // ends.
    QVERIFY(bytes.size() > lastStart + 8);

    // Cut at every byte of the last record: what stands before it comes back, whole.
    for (qsizetype cut = lastStart; cut <= bytes.size(); ++cut) {
        for (const QString &name : asideJournals(home))
            QFile::remove(home.folders().journalFolder() + name);
        writeFile(journalPath(home), bytes.left(cut));
        w = restartAndAnswer(home, Dialogs::Button::Yes);
        QCOMPARE(home.dialogs.asked.size(), 1);
        const bool torn = cut > lastStart && cut < bytes.size();
        QCOMPARE(home.dialogs.asked.first().text.contains(QStringLiteral("was cut short")), torn);
        QCOMPARE(netView(*w), cut == bytes.size() ? after : before);
        // The damaged journal is kept for the operator; a whole one goes on in place.
        QCOMPARE(asideJournals(home).size(), torn ? 1 : 0);
        // The window of this round is dropped before the next round writes the journal under it.
        w.reset();
    }
}

void NetJournalWindowTest::declinedNetIsKeptAside()
{
    TestHome home;
    home.writeMembers(club());
    auto w = startRun(home.services());
    enter(*w, clubCall(1));
    enter(*w, QStringLiteral("KB9ZA"));
    crashAfterDurable(w);
    const QByteArray journal = fileBytes(journalPath(home));

    // A day later. The kept-aside name below still follows the net's start on 15 December, not the
    // restart's clock.
    home.clock.time = home.clock.time.addDays(1);
    w = restartAndAnswer(home, Dialogs::Button::No);
    // Two dialogs: the restore question, then the notice of where the journal was kept.
    QCOMPARE(home.dialogs.asked.size(), 2);
    const QStringList aside = asideJournals(home);
    QCOMPARE(aside, QStringList{QStringLiteral("interrupted-20261215-190000.journal")});
    const QString keptPath = home.folders().journalFolder() + aside.first();
    // The kept file is the crashed journal byte for byte.
    QCOMPARE(fileBytes(keptPath), journal);
    QCOMPARE(home.dialogs.asked.last().icon, Dialogs::Icon::Information);
    // The notice gives the path with native separators, as the operator would type it.
    QVERIFY2(home.dialogs.asked.last().text.contains(QDir::toNativeSeparators(keptPath)),
             qPrintable(home.dialogs.asked.last().text));
    // This run's net goes on: only the net control is in.
    QCOMPARE(items(stationsList(*w)), QStringList{QStringLiteral(" K5ABC JOE MOBILE")});
    QVERIFY(items(unknownCalls(*w)).isEmpty());

    // This run's own journal is the one offered next, not the one kept aside.
    enter(*w, clubCall(2));
    crashAfterDurable(w);
    w = restartAndAnswer(home, Dialogs::Button::Yes);
    // The restore brings back this run's net, K5ABC and W5AC, not the net kept aside.
    QCOMPARE(items(stationsList(*w)), (QStringList{" K5ABC JOE MOBILE", " W5AC OP 2 TOWN 2"}));
    // Restoring the new journal leaves the kept file untouched.
    QCOMPARE(fileBytes(keptPath), journal);
}

void NetJournalWindowTest::endingDecidesWhatIsOffered_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("offered");

    // Left unsaved at the log's question, the net is kept aside, not offered.
    QTest::newRow("exit, log not saved, month Yes") << "exit No Yes" << false;
    QTest::newRow("exit, log not saved, month No") << "exit No No" << false;
    QTest::newRow("exit, log saved") << "exit Yes No" << false;
    // Cancel leaves the net running, and the window is then dropped as a crash.
    QTest::newRow("exit cancelled, then a crash") << "exit Cancel" << true;
    QTest::newRow("close button, log not saved") << "close No No" << false;
    // The program ends, but not in order: the net stays protected.
    QTest::newRow("after a failure report") << "failure" << true;
    QTest::newRow("saved log, then a crash") << "save" << false;
    QTest::newRow("saved log, a check-in, then a crash") << "save, check in" << true;
    QTest::newRow("saved log, a POWER press, then a crash") << "save, power" << true;
}

void NetJournalWindowTest::endingDecidesWhatIsOffered()
{
    QFETCH(QString, ending);
    QFETCH(bool, offered);

    TestHome home;
    home.writeMembers(club());
    auto w = startRun(home.services());
    enter(*w, clubCall(1));
    enter(*w, QStringLiteral("KB9ZA"));
    const QString log = home.folders().sessionFolder() + QStringLiteral("261215.txt");
    if (ending.startsWith(QLatin1String("exit")) || ending.startsWith(QLatin1String("close"))) {
        // Each word after the first becomes one queued answer: Yes, No, or Cancel for anything
        // else.
        for (const QString &answer : ending.split(u' ').mid(1))
            home.dialogs.answers.append(answer == QLatin1String("Yes")  ? Dialogs::Button::Yes
                                        : answer == QLatin1String("No") ? Dialogs::Button::No
                                                                        : Dialogs::Button::Cancel);
        // The log's file chooser gets this path, in case the log question is answered Yes.
        home.dialogs.files = {log};
        if (ending.startsWith(QLatin1String("exit")))
            w->askToEndNet();
        else
            w->close();
    } else if (ending == QLatin1String("failure")) {
        home.dialogs.answers = {Dialogs::Button::Ok, Dialogs::Button::No};
        QVERIFY(w->handleFailure(QStringLiteral("Something failed.")));
    } else {
        home.dialogs.files = {log};
        w->menu().saveLog->trigger();
        if (ending.endsWith(QLatin1String("check in")))
            enter(*w, clubCall(2));
        if (ending.endsWith(QLatin1String("power")))
            pressPower(*w, "lblPwrE");
    }
    // Every ending ends the net except the three save rows and "exit Cancel".
    const bool ends = !ending.startsWith(QLatin1String("save")) && ending != QLatin1String("exit Cancel");
    QCOMPARE(w->hasEnded(), ends);
    // Waits only where the journal must be found, so that the crash cannot come before the last
    // record is durable.
    if (offered)
        QVERIFY(w->journal().waitUntilDurable(5000));
    w.reset();
    const QStringList aside = asideJournals(home);
    // Set aside only when the log question is answered No. " No " with spaces on both sides
    // matches "exit No Yes", "exit No No" and "close No No", but not "exit Yes No".
    QCOMPARE(aside.size(), ending.contains(QLatin1String(" No ")) ? 1 : 0);

    w = startRun(home.services());
    QCOMPARE(w->journal().hasPendingRestore(), offered);
    home.dialogs.asked.clear();
    home.dialogs.answers = {Dialogs::Button::Yes};
    w->offerJournalRestore();
    QCOMPARE(home.dialogs.asked.size(), offered ? 1 : 0);
    // When offered, net control and W5AB, plus W5AC for "check in". When not, only net control's
    // own line.
    QCOMPARE(items(stationsList(*w)).size(), offered ? 2 + (ending.endsWith(QLatin1String("check in")) ? 1 : 0) : 1);
    // Offering and restoring leave the kept-aside files as they were.
    QCOMPARE(asideJournals(home), aside);
}

void NetJournalWindowTest::unreadableJournalOffersNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("keptAside");

    // The second column is how many files the bad journal leaves set aside. An empty file, a torn
    // header or a header alone leave none.
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not a journal") << QByteArray("order,call,name\r\n1,K5ABC,JOE\r\n") << 1;
    QTest::newRow("zeros") << QByteArray(4096, '\0') << 1;
    QTest::newRow("torn header") << JournalFormat::header().left(5) << 0;
    QTest::newRow("header alone") << JournalFormat::header() << 0;
    // One record framed after the header, then its last byte changed, so the frame no longer
    // matches its content.
    QByteArray damaged = JournalFormat::header() + JournalFormat::frame(QByteArray(12, 'x'));
    damaged[damaged.size() - 1] = 'y';
    QTest::newRow("damaged first record") << damaged << 0;
}

void NetJournalWindowTest::unreadableJournalOffersNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, keptAside);

    TestHome home;
    home.writeMembers(club());
    writeFile(journalPath(home), bytes);
    const QByteArray members = home.memberBytes();
    auto w = startRun(home.services());
    // Nothing to restore, so no question is asked.
    QVERIFY(!w->journal().hasPendingRestore());
    w->offerJournalRestore();
    QVERIFY(home.dialogs.asked.isEmpty());
    QCOMPARE(asideJournals(home).size(), keptAside);
    // The net runs, protected, and the member file holds only what the net wrote.
    enter(*w, clubCall(1));
    QVERIFY(w->journal().isProtected());
    QCOMPARE(items(stationsList(*w)).size(), 2);
    // Only the size is compared: the check-in adds no bytes to the member file.
    QCOMPARE(home.memberBytes().size(), members.size());
}

void NetJournalWindowTest::unwritableJournalIsToldOnceAndTheNetGoesOn()
{
    TestHome home;
    home.writeMembers(club());
    // A file where the journal's folder belongs: the folder cannot be made.
    writeFile(home.folders().journalFolder().chopped(1), "in the way");
    auto w = startRun(home.services());
    enter(*w, clubCall(1));
    enter(*w, QStringLiteral("KB9ZA"));
    pressPower(*w, "lblPwrE");
    // Lets the journal's failure be delivered before the warnings are counted.
    QCoreApplication::processEvents();

    QVERIFY(home.dialogs.asked.isEmpty());
    QCOMPARE(w->noticeBar().warnings().size(), 1);
    QVERIFY(w->noticeBar().warnings().first().startsWith(QStringLiteral("This net is not protected")));
    QVERIFY(w->noticeBar().isVisible());
    QVERIFY(!w->journal().isProtected());
    QCOMPARE(items(stationsList(*w)).size(), 2);

    // The net is still there to export.
    const QString csv = home.path() + QStringLiteral("/net.csv");
    home.dialogs.files = {csv};
    w->menu().exportCsv->trigger();
    // The header line, then net control's row. The new journal folder did not keep the export from
    // writing.
    QVERIFY(fileBytes(csv).startsWith("\xef\xbb\xbforder,call,name,QTH,time checked in,member,mobile,short time,relayed by,"
                                         "has traffic,late\r\n1,K5ABC,JOE,MOBILE,"));
    // Three line ends: the header, K5ABC and W5AB. KB9ZA is an unknown call and gets no row.
    QCOMPARE(fileBytes(csv).count("\r\n"), 3);
    QVERIFY(home.dialogs.asked.isEmpty());
}

void NetJournalWindowTest::journalFailureNeverTakesTheKeys()
{
    TestHome home;
    home.writeMembers(club());
    auto w = startRun(home.services());
    w->activateWindow();
    // An active window, so that focus on the call box can be checked before and after the failure.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(callBox(*w)->hasFocus());
    // Durable first, so the size read next is the file's final size and the limit falls at its
    // end.
    QVERIFY(w->journal().waitUntilDurable(10000));

    {
        // The journal's file may grow no more: its next write fails, on the journal's own
        // thread, and the failure is told while a call is half typed.
        FileSizeSignal::ignore();
        const FileSizeLimit full(QFileInfo(journalPath(home)).size());
        enter(*w, QStringLiteral("KB9ZZ"));   // an unknown call: a journal record, nothing else written
        QTest::keyClicks(callBox(*w), QStringLiteral("w5a"));
        // The failure comes on the journal's own thread, so the test waits for it rather than
        // checking at once.
        QTRY_VERIFY(!w->journal().isProtected());
    }
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(home.dialogs.asked.isEmpty());
    QWidget *bar = find(*w, "noticeBar");
    QVERIFY(bar->isVisible());
    QVERIFY2(part<QLabel>(*w, "noticeText")->text().contains(QStringLiteral("File too large")),
             qPrintable(part<QLabel>(*w, "noticeText")->text()));
    QCOMPARE(statusLabel(*w)->text(), MainWindow::journalStatus());
    QVERIFY(statusLabel(*w)->isVisible());

    // What was typed is still there, and Enter checks the station in.
    QVERIFY(callBox(*w)->hasFocus());
    // "w5a" typed before the failure, plus "c", makes w5ac, clubCall(2).
    QTest::keyClicks(callBox(*w), QStringLiteral("c"));
    QTest::keyClick(callBox(*w), Qt::Key_Return);
    QCOMPARE(items(stationsList(*w)).last(), QStringLiteral(" W5AC OP 2 TOWN 2"));
    // K5ABC and W5AC. KB9ZZ is an unknown call and is not counted.
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("2"));

    // The bar stays through the net until the operator dismisses it, and never takes the keys.
    enter(*w, clubCall(3));
    QTest::qWait(50);
    QVERIFY(bar->isVisible());
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("3"));
    for (QWidget *inside : bar->findChildren<QWidget *>())
        QCOMPARE(inside->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(part<QWidget>(*w, "noticeClose"), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    // Closing the bar leaves focus in the call box, so the next Enter still checks in.
    QVERIFY(callBox(*w)->hasFocus());
    enter(*w, clubCall(4));
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("4"));
    QVERIFY(home.dialogs.asked.isEmpty());
}

void NetJournalWindowTest::exportCsvWritesTheStations()
{
    TestHome home;
    // A name with quotes and a comma, and a town with a comma, test CSV quoting. Each quote is
    // doubled and the field is wrapped in quotes.
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"},
                       {"W5XYZ", "ANN \"MAE\", JR", "AUSTIN, TX"},
                       {"N5AAA", "BOB", "WACO"},
                       {"**EOF*"}});
    auto w = startRun(home.services());
    // Net control was checked in at start-up at 19:00:00. W5XYZ gets 19:03:07.
    home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(19, 3, 7));
    enter(*w, QStringLiteral("W5XYZ"));
    enter(*w, QStringLiteral("KB9ZA"));
    // A duplicate: W5XYZ keeps its one row.
    enter(*w, QStringLiteral("W5XYZ"));
    home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(19, 10, 0));
    w->menu().lastCall->trigger();
    // After Last call, N5AAA is late. /m makes it mobile and /r w1xyz sets relayed by W1XYZ,
    // upper-cased.
    enter(*w, QStringLiteral("N5AAA /m /r w1xyz"));

    const QString csv = home.folders().sessionFolder() + QStringLiteral("club.csv");
    home.dialogs.files = {csv};
    w->menu().exportCsv->trigger();
    QCOMPARE(home.dialogs.choosers.size(), 1);
    const FakeDialogs::Chooser &chooser = home.dialogs.choosers.first();
    QVERIFY(chooser.save);
    QCOMPARE(chooser.title, NetCsvExport::title());
    // The suggested name is the net's date, 261215.csv, in the session folder, whatever file the
    // operator picks.
    QCOMPARE(chooser.start, home.folders().sessionFolder() + QStringLiteral("261215.csv"));
    QCOMPARE(chooser.filter, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(chooser.defaultSuffix, QStringLiteral("csv"));
    QCOMPARE(fileBytes(csv), QByteArray("\xef\xbb\xbf"
                                        "order,call,name,QTH,time checked in,member,mobile,short time,relayed by,has traffic,late\r\n"
                                        "1,K5ABC,JOE,MOBILE,2026-12-15 19:00:00,yes,no,no,,no,no\r\n"
                                        "2,W5XYZ,\"ANN \"\"MAE\"\", JR\",\"AUSTIN, TX\",2026-12-15 19:03:07,yes,no,no,,no,no\r\n"
                                        "3,N5AAA,BOB,WACO,2026-12-15 19:10:00,yes,yes,no,W1XYZ,no,yes\r\n"));
    QVERIFY(home.dialogs.asked.isEmpty());

    // A cancelled chooser writes nothing; a file that cannot be written is told.
    home.dialogs.files = {std::nullopt, home.path() + QStringLiteral("/no such folder/net.csv")};
    w->menu().exportCsv->trigger();
    QVERIFY(home.dialogs.asked.isEmpty());
    w->menu().exportCsv->trigger();
    QCOMPARE(home.dialogs.asked.size(), 1);
    // The write failure is told in a Critical box titled like the export's chooser.
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    QCOMPARE(home.dialogs.asked.first().title, NetCsvExport::title());
}
