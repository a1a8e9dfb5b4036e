/*
 * Runs one whole net end to end. It installs a member list and a returning net-control settings
 * fixture into a TestHome, answers the operator dialog by mouse as net control, and hands over to
 * the main window. It then checks in calls by typing and exits through two prompts. Last it checks
 * the member file bytes, the stored entries and the keyboard locks.
 */
#include "WholeNetTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "app/NetInfoPanel.h"
#include "app/Program.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "app/OperatorDialog.h"
#include "app/SplashWindow.h"
#include "widgets/WideCaretLineEdit.h"
#include "appearance/Appearance.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace MainWindowParts;

using AppTest::entry;

void WholeNetTest::wholeNetThroughTheWindows()
{
    TestHome home;
    AppTest::installFixtures(home, QStringLiteral("club.dat"), QStringLiteral("returning-net-control.ini"));
    // The member fixture is read here so its bytes can be compared with the file written back at
    // exit.
    QFile fixture(AppTest::fixture(QStringLiteral("club.dat")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray members = fixture.readAll();
    // Num lock starts on so the test can see the main window turn it off.
    home.locks.numLock = true;

    Program program(home.services());
    // Counts Program::ended, which leaving by Exit must emit once.
    QSignalSpy ended(&program, &Program::ended);
    AppTest::answerUserDialog([](OperatorDialog &dialog) {
        QCOMPARE(part<QLineEdit>(dialog, "operatorName")->text(), QStringLiteral("JOE"));
        QCOMPARE(part<QLineEdit>(dialog, "operatorCall")->text(), QStringLiteral("K5ABC"));
        QTest::mouseClick(part<QRadioButton>(dialog, "netControlOption"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(dialog, "continueButton"), Qt::LeftButton);
    });
    program.start();
    QVERIFY(home.locks.capsLock);
    QVERIFY(part<QLabel>(*program.splash(), "netControlHeading")->isVisible());

    program.splash()->handOverNow();
    MainWindow &w = *program.mainWindow();
    // The focus check below needs the main window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(callBox(w)->hasFocus());
    QVERIFY(!home.locks.numLock);
    // The stored styles of the last run are back.
    QCOMPARE(stationsList(w)->font().pointSize(), 11);
    QCOMPARE(w.appearance().lineColour, 255);

    QCOMPARE(stationsList(w)->count(), 1);
    QCOMPARE(stationsList(w)->item(0)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    QCOMPARE(netManagerLabel(w)->text(), QStringLiteral("ANN   W5ABC"));

    const auto enter = [&](const QString &typed) {
        QTest::keyClicks(callBox(w), typed);
        QTest::keyClick(callBox(w), Qt::Key_Return);
    };
    // Lower-case input is accepted and listed. "k5abc" repeats the loaded K5ABC and gives
    // DUPLICATE, and W5QQ is not a member and goes to the unknown list. That leaves 3 listed:
    // K5ABC, W5ABC and KA5ABX.
    enter(QStringLiteral("w5abc"));
    enter(QStringLiteral("KA5ABX"));
    enter(QStringLiteral("k5abc"));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nDUPLICATE"));
    enter(QStringLiteral("W5QQ"));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nW5QQ NOT FOUND"));
    QCOMPARE(unknownCalls(w)->item(0)->text(), QStringLiteral("W5QQ"));
    QCOMPARE(stationsList(w)->count(), 3);
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("3"));
    QVERIFY(home.sounds.played.contains(QStringLiteral("ding.wav")));
    QVERIFY(home.sounds.played.contains(QStringLiteral("tada.wav")));

    // The session log is left unsaved; the net goes into the month's figures.
    home.dialogs.answers = {Dialogs::Button::No, Dialogs::Button::Yes};
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(home.dialogs.asked.size(), 2);
    QCOMPARE(home.dialogs.asked.first().title, QStringLiteral("Session"));
    QCOMPARE(home.dialogs.asked.last().title, QStringLiteral("SAVE SESSION"));

    // Listed members were written back as they were.
    QCOMPARE(home.memberBytes(), members);
    const SettingsStore &store = home.settings;
    // Figures, flags and styles expected in the settings after exit.
    const QStringList after = {"Report/Sessions=5", "Report/Checkins=43", "Report/Traffic=2", "Report/ResetReport=True",
          "First/Firstime=FALSE", "Settings/User Name=JOE", "Settings/NetMgr=ANN", "Settings/Top absent",
          "Screen/Size=11", "Form/LineColor=255", "FormData/Size=13", "Options/Disable_AI=False"};
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(store, expected), expected);
    // Leaving the net turns caps lock off again.
    QVERIFY(!home.locks.capsLock);
}
