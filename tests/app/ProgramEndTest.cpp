/*
 * Drives the main window through the ways it can end (the 73 button, Ctrl+X, File > Exit, the
 * close button, a logout request and a reported failure) with scripted dialog answers. After each
 * end it checks which boxes were asked, whether programEnded fired, what reached the settings file
 * and whether a journal was kept aside. The Net helper gives every test the same start: a member
 * file, the month's figures, JOE as net control, ANN checked in and Caps Lock on. The fake dialogs
 * take home.dialogs.answers in order and record each box in home.dialogs.asked, so each test fills
 * the answers before acting and reads the record after. nextStartOffersANet opens a second window
 * over the same home to see what the next run would find.
 */
#include "ProgramEndTest.h"

#include "AppTestSupport.h"
#include "FakeLogoutRequest.h"
#include "TestHome.h"
#include "app/JournalRestore.h"
#include "app/MainMenu.h"
#include "app/ProgramEnd.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "journal/JournalReader.h"
#include "journal/NetJournal.h"
#include "widgets/WideCaretLineEdit.h"
#include "sessions/SessionFiles.h"

#include <QAction>
#include <QLabel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace MainWindowParts;

using AppTest::entry;

namespace {

// These are the twelve Screen and Form style keys. A failure answered Yes writes only these, while
// the other ending rows expect all of AllStyleKeys.
const QStringList ScreenAndFormKeys = {"Screen/Font", "Screen/Bold", "Screen/Italic", "Screen/Size", "Screen/FGCOLOR",
                                       "Screen/BGCOLOR", "Form/FGCOLOR", "Form/BGCOLOR", "Form/Font", "Form/Bold",
                                       "Form/Italic", "Form/Size"};
// Adds Form/LineColor and five FormData keys, eighteen keys in all.
const QStringList AllStyleKeys = ScreenAndFormKeys + QStringList{"Form/LineColor", "FormData/Font", "FormData/Bold",
                                                                 "FormData/Italic", "FormData/Size", "FormData/FontColor"};

// A net under way: net control JOE and ANN checked in, two nets already in the month,
// Caps Lock on as start-up left it. Nothing of it is saved yet.
class Net
{
public:
    // Shows the window and waits for it to become active before typing, so that QTest key clicks
    // reach the focused call box. Entering W5ABC checks ANN in after JOE.
    Net()
    {
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"N5XYZ", "BOB", "WACO"}, {"**EOF*"}});
        // Seeds the month with two sessions, ten check-ins and one traffic. A Yes at the end turns
        // these into 3, 12 and 1, which are the tallied values in exitPaths_data.
        AppTest::write(home.settings, {"Report/Sessions=2", "Report/Checkins=10", "Report/Traffic=1"});
        NetIdentity identity;
        identity.netControlName = QStringLiteral("JOE");
        identity.netControlCall = QStringLiteral("K5ABC");
        identity.netManagerName = QStringLiteral("ANN");
        identity.netManagerCall = QStringLiteral("W5ABC");
        w = std::make_unique<MainWindow>(home.services(), StartupValues(), identity);
        w->load();
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        callBox(*w)->setFocus();
        QTest::keyClicks(callBox(*w), QStringLiteral("W5ABC"));
        QTest::keyClick(callBox(*w), Qt::Key_Return);
        // Caps Lock is set after the window is up, so it shows what an end leaves behind.
        // exitPaths expects it off after a clean end and still on after Cancel or any failure row.
        home.locks.capsLock = true;
    }

    QString logPath() const { return home.folders().sessionFolder() + QStringLiteral("261215.txt"); }
    // The fake chooser answers with logPath, so this first save names the log. Once sessionChanged
    // is false, an exit asks nothing about the log.
    void saveLog()
    {
        home.dialogs.files = {logPath()};
        w->menu().saveLog->trigger();
        QVERIFY(!w->session().sessionChanged);
    }
    void enter(const QString &call)
    {
        QTest::keyClicks(callBox(*w), call);
        QTest::keyClick(callBox(*w), Qt::Key_Return);
    }
    // Lists journal files whose names hold a dash, the form UnsavedNet takes. The tests expect
    // this list to be either empty or to hold just that one name.
    QStringList journalsKeptAside() const
    {
        return QDir(home.folders().journalFolder()).entryList({QStringLiteral("*-*.journal")}, QDir::Files);
    }

    TestHome home;
    std::unique_ptr<MainWindow> w;
};

// Returns empty bytes when the file cannot be opened, so a missing log counts zero lines instead
// of stopping the test here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The next run over the same home: whether its start offers a net back.
bool nextStartOffersANet(TestHome &home)
{
    // Every caller resets its own window before calling this, so the restore seen here reflects
    // what that window left behind.
    MainWindow next(home.services());
    next.load();
    return next.journal().hasPendingRestore();
}

// This is the name the set-aside journal is expected to take, and it matches the pattern
// journalsKeptAside lists.
const QString UnsavedNet = QStringLiteral("unsaved-20261215-190000.journal");

} // namespace

// Each row gives how the end is reached, the answer to the month question, whether the program
// ends, the box titles in order, the settings entries expected afterwards, the keys that must be
// present and the Caps Lock state expected afterwards.
void ProgramEndTest::exitPaths_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<bool>("capsLock");

    const int cancel = int(Dialogs::Button::Cancel);
    const int yes = int(Dialogs::Button::Yes);
    const int no = int(Dialogs::Button::No);
    const QStringList untouched = {"Report/Sessions=2", "Report/Checkins=10", "Report/Traffic=1"};
    // Yes adds this net to the month: one session, JOE and ANN as two check-ins (10 + 2 = 12), and
    // the traffic unchanged.
    const QStringList tallied = {"Report/Sessions=3", "Report/Checkins=12", "Report/Traffic=1"};
    const QStringList saveSession = {"SAVE SESSION"};
    // The failure box and the month question carry the same title.
    const QStringList failure = {"Kestrelo Net", "Kestrelo Net"};
    const QStringList first = {"First/Firstime=FALSE"};
    // A key that was never written reads back with a trailing " absent", and the checks rely on
    // that form.
    const QStringList nothingSaved = {"Screen/Font absent", "Form/Font absent", "First/Firstime absent"};

    // Cancel changes nothing: no figures, no styles, no first-run marker, and Caps Lock stays on.
    QTest::newRow("73, Cancel") << "73" << cancel << false << saveSession << untouched + nothingSaved
                                << QStringList{} << true;
    // No still writes the styles and the first-run marker and turns Caps Lock off; only the
    // month's figures are left untouched.
    QTest::newRow("73, No") << "73" << no << true << saveSession << untouched + first << AllStyleKeys << false;
    QTest::newRow("73, Yes") << "73" << yes << true << saveSession << tallied + first << AllStyleKeys << false;
    QTest::newRow("Ctrl+X in the check-in box, Yes")
        << "Ctrl+X" << yes << true << saveSession << tallied + first << AllStyleKeys << false;
    // The close button asks as 73 does: a net is not left out of the month for the way it ended.
    QTest::newRow("close button, Cancel") << "close" << cancel << false << saveSession << untouched + nothingSaved
                                          << QStringList{} << true;
    QTest::newRow("close button, No") << "close" << no << true << saveSession << untouched + first << AllStyleKeys
                                      << false;
    QTest::newRow("close button, Yes") << "close" << yes << true << saveSession << tallied + first << AllStyleKeys
                                       << false;
    QTest::newRow("failure, Cancel") << "failure" << cancel << false << failure << untouched + nothingSaved
                                     << QStringList{} << true;
    // After a failure, an ending No saves nothing and leaves Caps Lock on. Yes adds the figures
    // but writes only the Screen and Form keys, without the first-run marker.
    QTest::newRow("failure, No") << "failure" << no << true << failure << untouched + nothingSaved << QStringList{}
                                 << true;
    QTest::newRow("failure, Yes")
        << "failure" << yes << true << failure
        << tallied + QStringList{"Form/LineColor absent", "FormData/Font absent", "First/Firstime absent"}
        << ScreenAndFormKeys << true;
}

void ProgramEndTest::exitPaths()
{
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, after);
    QFETCH(QStringList, written);
    QFETCH(bool, capsLock);

    Net net;
    MainWindow &w = *net.w;
    // Saved first: nothing asks about the session log, and the journal closes.
    net.saveLog();
    QSignalSpy ended(&w, &MainWindow::programEnded);
    // The failure path first reports the failure with OK, then asks.
    net.home.dialogs.answers = {Dialogs::Button(answer)};
    if (way == QLatin1String("failure"))
        net.home.dialogs.answers.prepend(Dialogs::Button::Ok);
    // Each way leads to the same month question. For a failure, the return value of handleFailure
    // says whether the program ends, and it must agree with the row.
    if (way == QLatin1String("73"))
        QTest::mouseClick(exitButton(w), Qt::LeftButton);
    else if (way == QLatin1String("Ctrl+X"))
        QTest::keyClick(callBox(w), Qt::Key_X, Qt::ControlModifier);
    else if (way == QLatin1String("close"))
        w.close();
    else
        QCOMPARE(w.handleFailure(QStringLiteral("Disk full")), ends);

    // programEnded fires exactly once on an end and never on Cancel, and the window hides only
    // when the program ends.
    QCOMPARE(ended.count(), ends ? 1 : 0);
    QCOMPARE(w.isVisible(), !ends);
    QStringList titles;
    for (const FakeDialogs::Asked &box : net.home.dialogs.asked)
        titles.append(box.title);
    QCOMPARE(titles, asked);
    if (!asked.isEmpty()) {
        const FakeDialogs::Asked &question = net.home.dialogs.asked.last();
        // The month question is the last box shown. Cancel is its default, so pressing Return
        // keeps the net going.
        QCOMPARE(question.text, ProgramEnd::saveQuestion());
        QCOMPARE(question.buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(question.icon, Dialogs::Icon::Exclamation);
        QCOMPARE(question.defaultButton, Dialogs::Button::Cancel);
    }
    if (way == QLatin1String("failure")) {
        // The failure text is shown exactly as given, with a critical icon, before the question.
        QCOMPARE(net.home.dialogs.asked.first().text, QStringLiteral("Disk full"));
        QCOMPARE(net.home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    }
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(net.home.settings, expected), expected);
    // A written key must not read as absent, and the failing key is named in the message.
    for (const QString &key : written)
        QVERIFY2(!entry(net.home.settings, key).endsWith(QLatin1String(" absent")), qPrintable(key));
    QCOMPARE(net.home.locks.capsLock, capsLock);

    // A second close after the end asks and writes nothing more.
    const int questions = int(net.home.dialogs.asked.size());
    // After Cancel the window is still up, so a second close would ask again; that is why only
    // ended rows are closed twice.
    if (ends) {
        w.close();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(int(net.home.dialogs.asked.size()), questions);
    }
}

// Each way gets six rows, twenty-four in all. The answers go first to the log question and then to
// the month question, and asked lists the titles in order.
void ProgramEndTest::unsavedNetIsAskedAboutAtEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("savedFirst");
    QTest::addColumn<QList<Dialogs::Button>>("answers");
    QTest::addColumn<QString>("chooser");   // what Save As answers: "log", "cancel", or "" when not shown
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("outcome");   // "stays", "saved" (journal closed), "aside" (kept unsaved)

    using B = Dialogs::Button;
    const QStringList both = {"Session", "SAVE SESSION"};
    const QStringList logOnly = {"Session"};
    const QStringList monthOnly = {"SAVE SESSION"};
    for (const char *way : {"73", "File > Exit", "close button", "logout"}) {
        // Yes to the log, with the chooser naming the log file, then No to the month: the log is
        // saved and the journal closes.
        QTest::addRow("%s, Yes saves", way) << way << false << QList<B>{B::Yes, B::No} << "log" << both << "saved";
        // No to the log, then Yes to the month: the program ends and the unsaved net's journal is
        // set aside.
        QTest::addRow("%s, No", way) << way << false << QList<B>{B::No, B::Yes} << "" << both << "aside";
        QTest::addRow("%s, Cancel", way) << way << false << QList<B>{B::Cancel} << "" << logOnly << "stays";
        // A cancelled chooser cancels the exit, so the month question never comes.
        QTest::addRow("%s, Yes, Save As cancelled", way) << way << false << QList<B>{B::Yes} << "cancel" << logOnly
                                                         << "stays";
        // Nothing is set aside before the program really ends.
        QTest::addRow("%s, No, then Cancel for the month", way) << way << false << QList<B>{B::No, B::Cancel} << ""
                                                                << both << "stays";
        // With the log saved first, only the month question is asked, because W5QQ entered
        // afterwards does not count as unsaved.
        QTest::addRow("%s, nothing unsaved", way) << way << true << QList<B>{B::No} << "" << monthOnly << "saved";
    }
}

void ProgramEndTest::unsavedNetIsAskedAboutAtEveryWayOut()
{
    QFETCH(QString, way);
    QFETCH(bool, savedFirst);
    QFETCH(QList<Dialogs::Button>, answers);
    QFETCH(QString, chooser);
    QFETCH(QStringList, asked);
    QFETCH(QString, outcome);

    Net net;
    MainWindow &w = *net.w;
    if (savedFirst)
        net.saveLog();
    net.enter(QStringLiteral("W5QQ"));   // an unknown call, in the journal, not in the log
    // An unknown call leaves sessionChanged as it was: false after saveLog, and true otherwise.
    QVERIFY(w.session().sessionChanged != savedFirst);
    QSignalSpy ended(&w, &MainWindow::programEnded);
    // Clearing the record now means asked holds only the boxes the exit shows.
    net.home.dialogs.asked.clear();
    net.home.dialogs.answers = answers;
    // The chooser is answered only in rows that reach Save As, and std::nullopt stands for a
    // cancelled chooser.
    if (chooser == QLatin1String("log"))
        net.home.dialogs.files = {net.logPath()};
    else if (chooser == QLatin1String("cancel"))
        net.home.dialogs.files = {std::nullopt};

    // Answering a logout request can refuse it, and refused is checked below for the logout way.
    FakeLogoutRequest logout;
    // For the close button, close() returns whether the window accepted closing, and that must
    // match the outcome.
    if (way == QLatin1String("73"))
        QTest::mouseClick(exitButton(w), Qt::LeftButton);
    else if (way == QLatin1String("File > Exit"))
        w.menu().exit->trigger();
    else if (way == QLatin1String("close button"))
        QCOMPARE(w.close(), outcome != QLatin1String("stays"));
    else
        w.answerLogout(logout);

    QStringList titles;
    for (const FakeDialogs::Asked &box : net.home.dialogs.asked)
        titles.append(box.title);
    QCOMPARE(titles, asked);
    if (!savedFirst) {
        const FakeDialogs::Asked &question = net.home.dialogs.asked.first();
        QCOMPARE(question.text, SessionFiles::saveQuestion());
        QCOMPARE(question.buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(question.icon, Dialogs::Icon::Exclamation);
    }
    const bool stays = outcome == QLatin1String("stays");
    QCOMPARE(ended.count(), stays ? 0 : 1);
    QCOMPARE(w.isVisible(), stays);
    // A logout is refused only when the net stays; the other ways leave the request untouched.
    QCOMPARE(logout.refused, stays && way == QLatin1String("logout"));
    // W5QQ is not among the four lines, because the unknown call stays out of the saved log.
    if (chooser == QLatin1String("log"))
        QCOMPARE(fileBytes(net.logPath()).count("\r\n"), 4);   // count, date and the two stations

    if (stays) {
        // Back in the net: the keys go on to the call box, and the journal goes on as it was.
        QVERIFY(callBox(w)->hasFocus());
        // Lower-case n5xyz is accepted. W5QQ is not counted, so BOB makes the third check-in after
        // JOE and ANN.
        net.enter(QStringLiteral("n5xyz"));
        QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("3"));
        QVERIFY(net.journalsKeptAside().isEmpty());
        // The journal is made durable before the window goes, so the next start finds the running
        // net and offers it back.
        QVERIFY(w.journal().waitUntilDurable(5000));
        net.w.reset();
        QVERIFY(nextStartOffersANet(net.home));
        return;
    }
    // Closed and set-aside journals are inspected only after the window is gone.
    net.w.reset();
    if (outcome == QLatin1String("aside")) {
        QCOMPARE(net.journalsKeptAside(), QStringList{UnsavedNet});
        // The kept journal holds the net as it stood: JOE and ANN as two check-ins, ANN last, and
        // W5QQ among the unknown calls rather than the stations.
        const JournalReading kept =
            JournalReader::read(fileBytes(net.home.folders().journalFolder() + UnsavedNet));
        QCOMPARE(kept.net.checkinsFigure(), 2);
        QCOMPARE(kept.net.stations.last().call, QStringLiteral("W5ABC"));
        QCOMPARE(kept.net.unknownCalls, QStringList{QStringLiteral("W5QQ")});
    } else {
        QVERIFY(net.journalsKeptAside().isEmpty());
    }
    // Neither a set-aside journal nor a closed one is offered back at the next start.
    QVERIFY(!nextStartOffersANet(net.home));
    // The next start does not take the unsaved net for its own, nor does a run after it.
    QVERIFY(!nextStartOffersANet(net.home));
    // The set-aside journal keeps its name through both later runs.
    QCOMPARE(net.journalsKeptAside(), outcome == QLatin1String("aside") ? QStringList{UnsavedNet} : QStringList{});
}

void ProgramEndTest::failedSaveNeverEndsTheNet()
{
    Net net;
    MainWindow &w = *net.w;
    net.saveLog();
    // BOB is checked in after the good save, so the net is changed again and the next save has to
    // write.
    net.enter(QStringLiteral("N5XYZ"));
    // The log can no longer be written: a folder stands in its place.
    QVERIFY(QFile::remove(net.logPath()));
    QVERIFY(QDir().mkpath(net.logPath() + QStringLiteral("/in the way")));
    net.home.dialogs.asked.clear();
    w.menu().saveLog->trigger();
    // saveFailed stays set, and the failure shows exactly one critical box.
    QVERIFY(w.sessionFiles().saveFailed());
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    QCOMPARE(net.home.dialogs.asked.first().icon, Dialogs::Icon::Critical);

    // Yes tries the save again; it fails again, and the net goes on.
    QSignalSpy ended(&w, &MainWindow::programEnded);
    // Yes answers the log question and OK answers the failure box. No answer is given for the
    // month, because a failed save never reaches that question.
    net.home.dialogs.answers = {Dialogs::Button::Yes, Dialogs::Button::Ok};
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(ended.count(), 0);
    // The boxes in order are the earlier failure, the log question and the second failure.
    QCOMPARE(net.home.dialogs.asked.size(), 3);
    QCOMPARE(net.home.dialogs.asked.at(1).text, SessionFiles::saveQuestion());
    QCOMPARE(net.home.dialogs.asked.at(2).icon, Dialogs::Icon::Critical);
    QVERIFY(callBox(w)->hasFocus());

    // No, then No for the month: the program ends and the net is kept aside, whole.
    net.home.dialogs.answers = {Dialogs::Button::No, Dialogs::Button::No};
    // The first No declines the log and the second declines the month.
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(net.home.dialogs.asked.last().title, QStringLiteral("SAVE SESSION"));
    net.w.reset();
    QCOMPARE(net.journalsKeptAside(), QStringList{UnsavedNet});
    const JournalReading kept = JournalReader::read(fileBytes(net.home.folders().journalFolder() + UnsavedNet));
    // The journal shows three check-ins: JOE, ANN and BOB, who was entered after the last good
    // save.
    QCOMPARE(kept.net.checkinsFigure(), 3);
    QVERIFY(!nextStartOffersANet(net.home));
}

void ProgramEndTest::cancelKeepsTheNetGoing()
{
    Net net;
    MainWindow &w = *net.w;
    // With the net unsaved, the log question comes first and takes the Cancel, so nothing else is
    // asked.
    net.home.dialogs.answers = {Dialogs::Button::Cancel};
    w.menu().exit->trigger();
    // The stations, the figure, the focus and the caret size are all as they were before the exit.
    QCOMPARE(stationsList(w)->count(), 2);
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("2"));
    QVERIFY(callBox(w)->hasFocus());
    QCOMPARE(callBox(w)->caretSize(), QSize(5, 95));
    // K5ABC, the net control, is already in, so it reads as a duplicate, which shows the net was
    // not reset.
    QTest::keyClicks(callBox(w), QStringLiteral("K5ABC"));
    QTest::keyClick(callBox(w), Qt::Key_Return);
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nDUPLICATE"));
}

void ProgramEndTest::exitButtonTurnsGreenOnAnyPress()
{
    Net net;
    MainWindow &w = *net.w;
    // Green has to be a change here, or the checks below would prove nothing.
    const QColor before = exitButton(w)->palette().color(QPalette::Button);
    QVERIFY(before != QColor(0, 255, 0));
    // The press and release of the right button turn the button green, yet no box is asked.
    QTest::mousePress(exitButton(w), Qt::RightButton);
    QTest::mouseRelease(exitButton(w), Qt::RightButton);
    QCOMPARE(exitButton(w)->palette().color(QPalette::Button), QColor(0, 255, 0));
    QVERIFY(net.home.dialogs.asked.isEmpty());   // a right press is not a click
    net.home.dialogs.answers = {Dialogs::Button::Cancel};
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    // After a Cancel the button stays green.
    QCOMPARE(exitButton(w)->palette().color(QPalette::Button), QColor(0, 255, 0));
}

void ProgramEndTest::exitShortcutWorksInEveryTextBox()
{
    Net net;
    MainWindow &w = *net.w;
    QList<QLineEdit *> boxes = w.findChildren<QLineEdit *>();
    // The main window's own boxes; a tool window beside it (the traffic list) keeps its keys.
    boxes.removeIf([&w](QLineEdit *box) { return box->window() != &w; });
    QVERIFY(boxes.size() >= 5);   // the check-in box and the member editor's four
    // Each box is made visible, enabled and writable with K5 selected, so a plain Ctrl+X would cut
    // K5 to the clipboard.
    for (QLineEdit *box : boxes) {
        box->setVisible(true);
        box->setEnabled(true);
        box->setReadOnly(false);
        box->setText(QStringLiteral("K5"));
        box->selectAll();
        box->setFocus();
        // If this marker is still on the clipboard after Ctrl+X, the keys went to the exit and
        // nothing was cut.
        QGuiApplication::clipboard()->setText(QStringLiteral("nothing cut"));
        // Cancel keeps the net going so that the next box can be tried.
        net.home.dialogs.answers = {Dialogs::Button::Cancel};
        const qsizetype asked = net.home.dialogs.asked.size();
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        // Exactly one new box must appear per press, and the box's object name says which one
        // failed.
        QVERIFY2(net.home.dialogs.asked.size() == asked + 1, qPrintable(box->objectName()));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing cut"));
    }
}
