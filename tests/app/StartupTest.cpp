/*
 * Qt Test cases for start-up. The table-driven decisions case runs SplashStartup against settings
 * stored in a fresh TestHome and answers the operator dialog through give(). It then checks the
 * outcome, the NetIdentity and the stored entries. The remaining cases start a whole Program, or a
 * SplashWindow or MainWindow on its own, with a callback registered through
 * AppTest::answerUserDialog that answers the dialog, and follow the windows through hand-over.
 * Settings rows are "Section/Key=Value" or "Section/Key absent" strings: AppTest::write stores
 * them, and the checks compare each one with what AppTest::entryLike gives back for it.
 */
#include "StartupTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "ThreadPoolGate.h"
#include "app/NetInfoPanel.h"
#include "app/Program.h"
#include "app/SplashSayings.h"
#include "app/SplashStartup.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "app/OperatorDialog.h"
#include "app/SplashWindow.h"
#include "widgets/WideCaretLineEdit.h"
#include "timing/IdentificationTimer.h"
#include "appearance/PreamblePanel.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace MainWindowParts;

using AppTest::entry;

namespace {

// Settings of an operator who has run before: stored user name and call plus net manager name and
// call, with no report or flag entries.
const QStringList Returning = {"Settings/User Name=Joe", "Settings/User Call=K5ABC", "Settings/NetMgr=ANN",
                               "Settings/NetMgrCall=W5ABC"};

// How the operator answers the user information dialog.
class Answer
{
public:
    // Clicks EDIT before any typing; the "typing without EDIT is not kept" row expects text typed
    // without it to be dropped for a returning operator.
    bool edit = false;
    QString name;   // typed into the name box; null leaves the box as it came
    QString call;
    // Clicks the net control option before leaving the dialog.
    bool yes = false;
    bool close = false;   // closed from its title bar instead of Continue
};

// Performs an Answer on a dialog that is already filled: EDIT first, then the typing, then the net
// control option, and last either Continue or a close, so every earlier step is in place before
// the dialog ends.
void give(OperatorDialog &dialog, const Answer &answer)
{
    if (answer.edit)
        part<QPushButton>(dialog, "editButton")->click();
    // Retyping depends on isNull, not isEmpty, so answer()'s default {} leaves both boxes as they
    // came, while any given name, even an empty one, retypes both name and call.
    if (!answer.name.isNull()) {
        // The box is cleared first because QTest::keyClicks types at the caret and would add to
        // the text already there.
        part<QLineEdit>(dialog, "operatorName")->clear();
        QTest::keyClicks(part<QLineEdit>(dialog, "operatorName"), answer.name);
        part<QLineEdit>(dialog, "operatorCall")->clear();
        QTest::keyClicks(part<QLineEdit>(dialog, "operatorCall"), answer.call);
    }
    if (answer.yes)
        part<QRadioButton>(dialog, "netControlOption")->click();
    // reject() is how a title-bar close ends a QDialog; the "closed after EDIT" row expects
    // nothing typed and no YES to be kept.
    if (answer.close)
        dialog.reject();
    else
        part<QPushButton>(dialog, "continueButton")->click();
}

// Builds an Answer from flags; with only yes given, name and call stay null, so give() leaves the
// boxes untouched and presses Continue.
Answer answer(bool yes, const QString &name = {}, const QString &call = {}, bool edit = false, bool close = false)
{
    Answer a;
    a.yes = yes;
    a.name = name;
    a.call = call;
    a.edit = edit;
    a.close = close;
    return a;
}

Answer continueAtOnce() { return answer(false); }
Answer sayYes() { return answer(true); }

// Returns base followed by more; base is taken by value, so Returning itself is never changed.
QStringList with(QStringList base, const QStringList &more)
{
    return base + more;
}

} // namespace

// Lets the data table hold Answer, so QTest::addColumn<Answer> and QFETCH(Answer, ...) compile;
// the member defaults make it default-constructible and copyable as the metatype needs.
Q_DECLARE_METATYPE(Answer)

void StartupTest::decisions_data()
{
    // Entries written to the settings before start-up.
    QTest::addColumn<QStringList>("stored");
    // Day of the month, handed to run() as a two-digit string.
    QTest::addColumn<int>("day");
    QTest::addColumn<Answer>("given");
    // Name and call the dialog was opened with, joined by "|"; "|" alone means both were empty.
    QTest::addColumn<QString>("askedWith");
    QTest::addColumn<QString>("shownName");
    // Whether the splash shows the net control heading.
    QTest::addColumn<bool>("heading");
    // Net control name and call joined by "/"; "/" alone means no net control was set.
    QTest::addColumn<QString>("netControl");
    // Whether the main window loads before hand-over. Every row with a heading expects false, and
    // every row without one expects true.
    QTest::addColumn<bool>("early");
    QTest::addColumn<bool>("reminder");
    // Entries expected afterwards; the "absent" form means the key must not exist.
    QTest::addColumn<QStringList>("after");

    // With nothing stored, lower-case typing is stored and shown upper-cased, and YES on the 15th
    // also writes the default net manager pair and sets ResetReport to True.
    QTest::newRow("new operator says YES")
        << QStringList{} << 15 << answer(true, "jane doe", "k5jd") << "|" << "JANE DOE" << true << "JANE DOE/K5JD"
        << false << false
        << QStringList{"Settings/User Name=JANE DOE", "Settings/User Call=K5JD", "Settings/NetMgr=WENDO",
                       "Settings/NetMgrCall=QX5QQ", "Report/ResetReport=True"};
    // Without YES there is no net control and the window loads early, and ResetReport is not
    // written at all.
    QTest::newRow("new operator without YES")
        << QStringList{} << 15 << answer(false, "jane doe", "k5jd") << "|" << "JANE DOE" << false << "/" << true
        << false << QStringList{"Settings/User Name=JANE DOE", "Settings/User Call=K5JD", "Report/ResetReport absent"};
    // Continue with empty boxes stores an empty name and call, yet ResetReport=True is still
    // written.
    QTest::newRow("new operator enters nothing")
        << QStringList{} << 15 << continueAtOnce() << "|" << "" << false << "/" << true << false
        << QStringList{"Settings/User Name=", "Settings/User Call=", "Report/ResetReport=True"};
    // The dialog opens with the stored name and call. The shown name is upper-cased while the
    // stored name keeps its case, and NetMgr and NetMgrCall are left as stored.
    QTest::newRow("returning operator continues at once")
        << Returning << 15 << continueAtOnce() << "Joe|K5ABC" << "JOE" << false << "/" << true << false
        << QStringList{"Settings/User Name=Joe", "Settings/NetMgr=ANN", "Settings/NetMgrCall=W5ABC"};
    // YES makes net control the stored name and call exactly as stored, not upper-cased.
    QTest::newRow("returning operator says YES")
        << Returning << 15 << sayYes() << "Joe|K5ABC" << "JOE" << true << "Joe/K5ABC" << false << false
        << QStringList{"Settings/User Name=Joe", "Report/ResetReport=True"};
    // EDIT then typing replaces the stored name and call with the upper-cased text, and net
    // control takes the new values.
    QTest::newRow("returning operator edits in lower case and says YES")
        << Returning << 15 << answer(true, "ann lee", "w5abc", true) << "Joe|K5ABC" << "ANN LEE" << true
        << "ANN LEE/W5ABC" << false << false
        << QStringList{"Settings/User Name=ANN LEE", "Settings/User Call=W5ABC"};
    // Text typed without EDIT is dropped: the stored values and net control keep the old name and
    // call even though YES was clicked.
    QTest::newRow("typing without EDIT is not kept")
        << Returning << 15 << answer(true, "bob", "n5bob") << "Joe|K5ABC" << "JOE" << true << "Joe/K5ABC" << false
        << false << QStringList{"Settings/User Name=Joe", "Settings/User Call=K5ABC"};
    QTest::newRow("dialog closed after EDIT leaves everything")
        << Returning << 15 << answer(true, "ann", "w5abc", true, true) << "Joe|K5ABC" << "JOE" << false << "/"
        << true << false << QStringList{"Settings/User Name=Joe", "Settings/User Call=K5ABC"};
    // On the 3rd, with ResetReport False and 12 check-ins, the reminder is raised and the flag is
    // left False.
    QTest::newRow("reminder on the 3rd")
        << with(Returning, {"Report/ResetReport=False", "Report/Checkins=12"}) << 3 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << true << QStringList{"Report/ResetReport=False"};
    // The same day with ResetReport already True raises no reminder.
    QTest::newRow("no reminder on the 3rd after a reset")
        << with(Returning, {"Report/ResetReport=True", "Report/Checkins=12"}) << 3 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << false << QStringList{"Report/ResetReport=True"};
    // With zero check-ins there is no reminder, even on the 7th with the flag False.
    QTest::newRow("no reminder without check-ins")
        << with(Returning, {"Report/ResetReport=False", "Report/Checkins=0"}) << 7 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << false << QStringList{"Report/ResetReport=False"};
    // On the 8th a net control run rewrites True to False and raises no reminder; the 9th and a
    // non-net-control run on the 8th leave True alone.
    QTest::newRow("re-armed on the 8th")
        << with(Returning, {"Report/ResetReport=True", "Report/Checkins=12"}) << 8 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << false << QStringList{"Report/ResetReport=False"};
    QTest::newRow("nothing on the 9th")
        << with(Returning, {"Report/ResetReport=True", "Report/Checkins=12"}) << 9 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << false << QStringList{"Report/ResetReport=True"};
    QTest::newRow("not net control on the 8th")
        << with(Returning, {"Report/ResetReport=True"}) << 8 << continueAtOnce() << "Joe|K5ABC" << "JOE" << false
        << "/" << true << false << QStringList{"Report/ResetReport=True"};
    // A value that is neither True nor False is left as it is and raises nothing, even on the 8th.
    QTest::newRow("value never written asks nothing")
        << with(Returning, {"Report/ResetReport=maybe", "Report/Checkins=12"}) << 8 << sayYes() << "Joe|K5ABC"
        << "JOE" << true << "Joe/K5ABC" << false << false << QStringList{"Report/ResetReport=maybe"};
    // An empty NetMgr replaces both NetMgr and NetMgrCall with the defaults, even though
    // NetMgrCall held a value; no user call is stored, so the dialog is asked with an empty call.
    QTest::newRow("empty net manager gets the default call too")
        << QStringList{"Settings/User Name=Joe", "Settings/NetMgr=", "Settings/NetMgrCall=K1XX"} << 15
        << continueAtOnce() << "Joe|" << "JOE" << false << "/" << true << false
        << QStringList{"Settings/NetMgr=WENDO", "Settings/NetMgrCall=QX5QQ"};
    // An empty NMFlag entry is deleted on start-up, while one with text is kept.
    QTest::newRow("empty NMFlag is removed")
        << with(Returning, {"Settings/NMFlag="}) << 15 << continueAtOnce() << "Joe|K5ABC" << "JOE" << false << "/"
        << true << false << QStringList{"Settings/NMFlag absent"};
    QTest::newRow("NMFlag with text stays")
        << with(Returning, {"Settings/NMFlag=1"}) << 15 << continueAtOnce() << "Joe|K5ABC" << "JOE" << false << "/"
        << true << false << QStringList{"Settings/NMFlag=1"};
}

void StartupTest::decisions()
{
    QFETCH(QStringList, stored);
    QFETCH(int, day);
    QFETCH(Answer, given);
    QFETCH(QString, askedWith);
    QFETCH(QString, shownName);
    QFETCH(bool, heading);
    QFETCH(QString, netControl);
    QFETCH(bool, early);
    QFETCH(bool, reminder);
    QFETCH(QStringList, after);

    // A fresh TestHome per row, so no settings carry over between rows.
    TestHome home;
    AppTest::write(home.settings, stored);
    NetIdentity identity;
    QString asked;
    int loadedEarly = 0;
    // SplashStartup reads and writes home.settings and fills identity, which the checks read
    // afterwards.
    SplashStartup startup(home.settings, identity);
    // The day is formatted as two decimal digits padded with '0', so 3 becomes "03" and 15 stays
    // "15".
    const SplashOutcome outcome = startup.run(
        QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')),
        [&](const QString &name, const QString &call) {
            // Records what the dialog was offered. The test then puts those values into the boxes
            // itself before answering.
            asked = name + u'|' + call;
            // Built over the same identity and settings that run() works on, so what the answer
            // changes shows in the checks below.
            OperatorDialog dialog(identity, home.settings, QSize(800, 600));
            part<QLineEdit>(dialog, "operatorName")->setText(name);
            part<QLineEdit>(dialog, "operatorCall")->setText(call);
            give(dialog, given);
        },
        [&] { ++loadedEarly; });

    QCOMPARE(asked, askedWith);
    QCOMPARE(outcome.shownName, shownName);
    QCOMPARE(outcome.netControlHeading, heading);
    QCOMPARE(identity.netControlName + u'/' + identity.netControlCall, netControl);
    QCOMPARE(outcome.mainWindowLoadedEarly, early);
    QCOMPARE(loadedEarly, early ? 1 : 0);
    QCOMPARE(outcome.reportReminder, reminder);
    // Identity and settings must agree on the user name and the net manager after start-up.
    QCOMPARE(identity.userName, home.settings.readSetting(QStringLiteral("Settings"), QStringLiteral("User Name")));
    QCOMPARE(identity.netManagerName, home.settings.readSetting(QStringLiteral("Settings"), QStringLiteral("NetMgr")));
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(home.settings, expected), expected);
}

void StartupTest::pickRandom_data()
{
    // r is a fraction in [0, 1) mapped onto the range 1 to 10.
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    // The rows fit low + floor(r × (high − low + 1)): 0.55 gives 1 + floor(5.5) = 6, and 0.99999
    // gives 10.
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 0.1") << 0.0999 << 1;
    QTest::newRow("0.1") << 0.1 << 2;
    QTest::newRow("0.55") << 0.55 << 6;
    QTest::newRow("just below 1") << 0.99999 << 10;
}

void StartupTest::pickRandom()
{
    QFETCH(double, r);
    QFETCH(int, index);
    QCOMPARE(SplashStartup::pickRandom(1, 10, r), index);
    // Each index the pick can give must name a saying that is not empty and is at most 75
    // characters long.
    QVERIFY(!SplashSayings::at(index).isEmpty());
    QVERIFY(SplashSayings::at(index).size() <= 75);
}

void StartupTest::dateValues_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    // The day is always two digits (8 May gives "08"); the month is read in an English US locale,
    // so the result does not depend on the machine's locale.
    QTest::newRow("5 March") << QDate(2024, 3, 5) << "05" << "March";
    QTest::newRow("31 December") << QDate(2026, 12, 31) << "31" << "December";
    QTest::newRow("8 May") << QDate(2025, 5, 8) << "08" << "May";
}

void StartupTest::dateValues()
{
    QFETCH(QDate, today);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QCOMPARE(StartupValues::todayDayOf(today), day);
    QCOMPARE(StartupValues::reportMonthOf(today, QLocale(QLocale::English, QLocale::UnitedStates)), month);
}

void StartupTest::splashGreetsAndHandsOver()
{
    TestHome home;
    // One listed member, followed by the list's closing row.
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    AppTest::write(home.settings, Returning);
    Program program(home.services());
    // Registered before start(), because start() opens the dialog and needs the answer ready.
    AppTest::answerUserDialog([](OperatorDialog &dialog) {
        // The operator sees the dialog alone: the start-up window is not up yet.
        QVERIFY(!dialog.parentWidget());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("USER INFORMATION"));
        QCOMPARE(part<QLineEdit>(dialog, "operatorName")->text(), QStringLiteral("Joe"));
        QVERIFY(!part<QRadioButton>(dialog, "netControlOption")->isChecked());
        give(dialog, sayYes());
    });
    program.start();

    SplashWindow &splash = *program.splash();
    // Start-up turns caps lock on; WholeNetTest checks that leaving the net turns it off again.
    QVERIFY(home.locks.capsLock);
    QCOMPARE(splash.windowTitle(), QStringLiteral("Kestrelo NET"));
    QVERIFY(splash.isVisible());
    QVERIFY(part<QLabel>(splash, "greetingLabel")->isVisible());
    QCOMPARE(part<QLabel>(splash, "operatorNameLabel")->text(), QStringLiteral("JOE"));
    QVERIFY(part<QLabel>(splash, "netControlHeading")->isVisible());
    QCOMPARE(part<QLabel>(splash, "netControlNameLabel")->text(), QStringLiteral("Joe"));
    QCOMPARE(part<QLabel>(splash, "netControlCallLabel")->text(), QStringLiteral("K5ABC"));
    // The saying index stays within 1 to 10, and the frame's title is that saying.
    QVERIFY(splash.sayingIndex() >= 1 && splash.sayingIndex() <= 10);
    QCOMPARE(part<QGroupBox>(splash, "sayingFrame")->title(), SplashSayings::at(splash.sayingIndex()));
    QCOMPARE(splash.startupValues().todayDay, QStringLiteral("15"));
    QCOMPARE(splash.startupValues().programFolder, home.folders().programFolder());
    QCOMPARE(splash.startupValues().netFolderName, QStringLiteral("DORVA Net"));
    // As net control, hand-over waits on a running 5000 ms timer.
    QVERIFY(splash.handOverTimer().isActive());
    QCOMPARE(splash.handOverTimer().interval(), 5000);
    QVERIFY(!program.mainWindow());   // a net control: the main window waits for the timer

    // Hands over without waiting: the main window is created and shown, the splash hides, and the
    // timer stops.
    splash.handOverNow();
    MainWindow *main = program.mainWindow();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.handOverTimer().isActive());
    // Name and call are joined by three spaces; net control keeps the stored case.
    QCOMPARE(netControlLabel(*main)->text(), QStringLiteral("Joe   K5ABC"));
    QCOMPARE(netManagerLabel(*main)->text(), QStringLiteral("ANN   W5ABC"));
    // A station row starts with a space, then the call, the name and the location.
    QCOMPARE(stationsList(*main)->item(0)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    // The main window gets the start-up values the splash gathered.
    QCOMPARE(main->startupValues().screenWidthPx, splash.startupValues().screenWidthPx);
}

void StartupTest::noNetControlLoadsMainWindowEarly()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    AppTest::write(home.settings, Returning);
    Program program(home.services());
    AppTest::answerUserDialog([](OperatorDialog &dialog) { give(dialog, continueAtOnce()); });
    program.start();

    // Without net control the main window is loaded during start() but stays hidden until
    // hand-over.
    MainWindow *main = program.mainWindow();
    QVERIFY(main);
    QVERIFY(!main->isVisible());
    QVERIFY(!part<QLabel>(*program.splash(), "netControlHeading")->isVisible());
    QCOMPARE(netControlLabel(*main)->text(), QStringLiteral("NONE"));
    // The early load leaves the list empty, puts up the INVALID CALL status and plays one ding.
    QCOMPARE(stationsList(*main)->count(), 0);
    QCOMPARE(statusLabel(*main)->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(home.sounds.played, QStringList{"ding.wav"});
    // With no net control the identification clock is not started, as in the "no net control" row
    // of identificationFollowsExactName.
    QVERIFY(!main->identificationTimer().clockWatch().isActive());

    // Hand-over reuses the loaded window and does not load it again: no second ding, and the label
    // is unchanged.
    program.splash()->handOverNow();
    QCOMPARE(program.mainWindow(), main);   // loaded once
    QVERIFY(main->isVisible());
    QCOMPARE(netControlLabel(*main)->text(), QStringLiteral("NONE"));
    QCOMPARE(home.sounds.played, QStringList{"ding.wav"});
}

// A preamble still being read keeps nothing waiting: the window's load returns, the window
// shows and takes check-ins, and the text fills in once the file is read.
void StartupTest::slowPreambleHoldsUpNothing()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5XYZ", "ANN", "HOME"}, {"**EOF*"}});
    AppTest::write(home.settings, Returning);
    // Writes an RTF preamble file for the main window to read at load.
    QFile preamble(home.folders().preamblePath());
    QVERIFY(preamble.open(QIODevice::WriteOnly));
    preamble.write("{\\rtf1 Good evening, this is the Tuesday Night Net.}");
    preamble.close();
    Program program(home.services());
    AppTest::answerUserDialog([](OperatorDialog &dialog) { give(dialog, continueAtOnce()); });
    // Set up before start(), so the read queued during load is held back.
    ThreadPoolGate gate(PreamblePanel::readingThread()); // the preamble's read waits until the gate opens

    program.start();
    program.splash()->handOverNow();

    MainWindow *main = program.mainWindow();
    QVERIFY(main && main->isVisible());
    // A check-in works while the preamble is still loading; the list holds only the one entered
    // call, since loading without net control listed none.
    QTest::keyClicks(callBox(*main), QStringLiteral("W5XYZ"));
    QTest::keyClick(callBox(*main), Qt::Key_Return);
    QCOMPARE(stationsList(*main)->count(), 1);
    // Queued events run, and the panel still reports loading because the read itself is held at
    // the gate.
    QCoreApplication::processEvents();
    QVERIFY(main->preamble().isLoading());
    QVERIFY(main->preamble().text()->document()->isEmpty());

    // QTRY_VERIFY keeps processing events until the background read finishes and the panel leaves
    // its loading state.
    gate.open();
    QTRY_VERIFY(!main->preamble().isLoading());
    // The panel shows the RTF as plain text, without its control words.
    QCOMPARE(main->preamble().text()->toPlainText(), QStringLiteral("Good evening, this is the Tuesday Night Net."));
    QVERIFY(!main->preamble().notice()->isVisibleTo(&main->preamble()));
}

void StartupTest::closingSplashHandsOverAtOnce()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, Returning);
    Program program(home.services());
    // As net control the main window is not loaded early, so any window found afterwards was made
    // by the close.
    AppTest::answerUserDialog([](OperatorDialog &dialog) { give(dialog, sayYes()); });
    program.start();
    // Closing the splash hands over at once and stops the timer instead of waiting for it.
    program.splash()->close();
    QVERIFY(program.mainWindow());
    QVERIFY(program.mainWindow()->isVisible());
    QVERIFY(!program.splash()->handOverTimer().isActive());
}

// A second start asks the running one to show itself: whatever the operator works in at
// that moment comes back from the task bar and in front of other windows.
void StartupTest::secondStartBringsForwardWhatIsUp()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    AppTest::write(home.settings, Returning);
    Program program(home.services());
    program.bringForward();   // before anything is up: nothing to show, nothing breaks
    QWidget elsewhere;        // another program's window
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    // Shows another window and waits until it is active, so each bringForward must win activation
    // back; it returns false if the window never becomes active.
    const auto putInFront = [&elsewhere] {
        elsewhere.show();
        elsewhere.raise();
        elsewhere.activateWindow();
        return QTest::qWaitForWindowActive(&elsewhere);
    };

    bool dialogCameBack = false;
    AppTest::answerUserDialog([&](OperatorDialog &dialog) {
        dialog.showMinimized();
        program.bringForward();
        // Recorded here and checked after start() returns, once the dialog has been answered.
        dialogCameBack = !dialog.isMinimized() && dialog.isVisible();
        give(dialog, sayYes());
    });
    program.start();
    QVERIFY(dialogCameBack);

    SplashWindow &splash = *program.splash();
    // The splash is minimized and covered, then must come back restored and active.
    splash.showMinimized();
    QVERIFY(putInFront());
    program.bringForward();
    QVERIFY(!splash.isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&splash));

    splash.handOverNow();
    MainWindow &main = *program.mainWindow();
    // The main window must come back from being minimized and be active again.
    main.showMinimized();
    QVERIFY(putInFront());
    program.bringForward();
    QVERIFY(!main.isMinimized());
    QVERIFY(main.isMaximized());   // back as the net left it
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(!splash.isVisible());
}

void StartupTest::sayingSize_data()
{
    // Each row gives the primary screen size that sayingSize hands to the splash.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("points");
    // Only 1024 x 768 gets 18 points; 1024 x 600 has the same width but gets 12, so the height
    // counts as well.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 18;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 12;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 12;
}

void StartupTest::sayingSize()
{
    QFETCH(QSize, screen);
    QFETCH(int, points);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, Returning);
    std::unique_ptr<MainWindow> main;
    // The factory makes the main window on first call and returns that same window after.
    SplashWindow splash(home.services(), [&]() -> MainWindow & {
        if (!main)
            main = std::make_unique<MainWindow>(home.services(), splash.startupValues(), splash.identity());
        return *main;
    });
    // Set before load() so the splash sizes its saying from this row's screen instead of the real
    // one.
    splash.primaryScreenSize = [screen] { return screen; };
    AppTest::answerUserDialog([](OperatorDialog &dialog) { give(dialog, sayYes()); });
    splash.load();
    QCOMPARE(part<QGroupBox>(splash, "sayingFrame")->font().pointSize(), points);
    QCOMPARE(splash.startupValues().screenWidthPx, screen.width());
    QCOMPARE(splash.startupValues().screenHeightPx, screen.height());
}

void StartupTest::reminderIsShownOnce()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    // The 3rd of the month, so the reminder rule of the decisions rows applies.
    home.clock.time = QDateTime(QDate(2026, 12, 3), QTime(19, 0));
    AppTest::write(home.settings, with(Returning, {"Report/ResetReport=False", "Report/Checkins=12"}));
    Program program(home.services());
    AppTest::answerUserDialog([](OperatorDialog &dialog) { give(dialog, sayYes()); });
    program.start();
    // Exactly one message box goes through the fake dialogs, with this title, text, icon and
    // single OK button.
    QCOMPARE(home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &box = home.dialogs.asked.first();
    QCOMPARE(box.title, QStringLiteral("RESET NET REPORT"));
    QCOMPARE(box.text, QStringLiteral("Your Net Report for last month has not been reset.\n"
                                      "Please reset your report before you save todays report!"));
    QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(box.buttons, Dialogs::Buttons::Ok);
}

void StartupTest::earlierReleaseKeys_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("after");
    // Window position keys without Top.
    const QStringList window = {"Settings/Height=1", "Settings/Left=2", "Settings/Width=3"};
    const QStringList switches = {"Settings/AutoInsertEnabled=True", "Settings/DisableDing=True",
                                  "Settings/DisableWindowFlash=True"};
    // First/Firstime=FALSE marks a later run. There a stored Top removes Top, Height, Left and
    // Width together.
    QTest::newRow("Top alone takes the whole group")
        << QStringList{"First/Firstime=FALSE", "Settings/Top=100"}
        << QStringList{"Settings/Top absent", "Settings/Height absent", "Settings/Left absent", "Settings/Width absent"};
    QTest::newRow("without Top the group stays")
        << with({"First/Firstime=FALSE"}, window) << window;
    // A stored AutoInsertChecked removes itself and the three other switches together.
    QTest::newRow("the four switches go together")
        << with({"First/Firstime=FALSE", "Settings/AutoInsertChecked=True"}, switches)
        << QStringList{"Settings/AutoInsertChecked absent", "Settings/AutoInsertEnabled absent",
                       "Settings/DisableDing absent", "Settings/DisableWindowFlash absent"};
    // Without First/Firstime=FALSE nothing is removed and Options/Disable_AI is not written.
    QTest::newRow("the first run removes nothing")
        << QStringList{"Settings/Top=100", "Settings/AutoInsertChecked=True"}
        << QStringList{"Settings/Top=100", "Settings/AutoInsertChecked=True", "Options/Disable_AI absent"};
}

void StartupTest::earlierReleaseKeys()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, after);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, stored);
    // A MainWindow loaded on its own, with no splash, so only its own load handles the older keys.
    MainWindow w(home.services());
    w.load();
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(home.settings, expected), expected);
}

void StartupTest::identificationFollowsExactName_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("netControl");
    QTest::addColumn<bool>("reminders");
    // The clock watch runs only when the stored user name equals the net control name exactly,
    // case included; both empty counts as equal.
    QTest::newRow("same text") << "JOE" << "JOE" << true;
    QTest::newRow("differs in case") << "Joe" << "JOE" << false;
    QTest::newRow("no net control") << "JOE" << "" << false;
    QTest::newRow("nobody at all") << "" << "" << true;
}

void StartupTest::identificationFollowsExactName()
{
    QFETCH(QString, storedName);
    QFETCH(QString, netControl);
    QFETCH(bool, reminders);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), storedName);
    NetIdentity identity;
    // Only the net control name is set; the rest of the identity stays default.
    identity.netControlName = netControl;
    MainWindow w(home.services(), StartupValues(), identity);
    w.load();
    QCOMPARE(w.identificationTimer().clockWatch().isActive(), reminders);
}
