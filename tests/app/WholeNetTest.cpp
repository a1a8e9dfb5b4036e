#include "WholeNetTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "app/NetInfoFrame.h"
#include "app/Program.h"
#include "app/frmMain.h"
#include "app/frmUserName.h"
#include "app/frmsplash.h"
#include "roster/WideCaretLineEdit.h"
#include "ui/Appearance.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using AppTest::entry;

void WholeNetTest::wholeNetThroughTheWindows()
{
    TestHome home;
    AppTest::installFixtures(home, QStringLiteral("club.dat"), QStringLiteral("returning-net-control.ini"));
    QFile fixture(AppTest::fixture(QStringLiteral("club.dat")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray members = fixture.readAll();
    home.locks.numLock = true;

    Program program(home.services());
    QSignalSpy ended(&program, &Program::ended);
    AppTest::answerUserDialog([](frmUserName &dialog) {
        QCOMPARE(dialog.txtUser->text(), QStringLiteral("JOE"));
        QCOMPARE(dialog.txtUserCall->text(), QStringLiteral("K5ABC"));
        QTest::mouseClick(dialog.OptYes, Qt::LeftButton);
        QTest::mouseClick(dialog.CmdExit, Qt::LeftButton);
    });
    program.start();
    QVERIFY(home.locks.capsLock);
    QVERIFY(program.splash()->Label6->isVisible());

    program.splash()->Timer1_Timer();
    frmMain &w = *program.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.TxtChkin->hasFocus());
    QVERIFY(!home.locks.numLock);
    // The stored styles of the last run are back.
    QCOMPARE(w.lst1->font().pointSize(), 11);
    QCOMPARE(w.appearance().LineColor, 255);

    QCOMPARE(w.lst1->count(), 1);
    QCOMPARE(w.lst1->item(0)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    QCOMPARE(w.netInfo->lblNetMgr->text(), QStringLiteral("ANN   W5ABC"));

    const auto enter = [&](const QString &typed) {
        QTest::keyClicks(w.TxtChkin, typed);
        QTest::keyClick(w.TxtChkin, Qt::Key_Return);
    };
    enter(QStringLiteral("w5abc"));
    enter(QStringLiteral("KA5ABX"));
    enter(QStringLiteral("k5abc"));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("\r\nDUPLICATE"));
    enter(QStringLiteral("W5QQ"));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("\r\nW5QQ NOT FOUND"));
    QCOMPARE(w.lstNF->item(0)->text(), QStringLiteral("W5QQ"));
    QCOMPARE(w.lst1->count(), 3);
    QCOMPARE(w.lblChkins->text(), QStringLiteral("3"));
    QVERIFY(home.sounds.played.contains(QStringLiteral("ding.wav")));
    QVERIFY(home.sounds.played.contains(QStringLiteral("tada.wav")));

    home.dialogs.answers = {Dialogs::Button::Yes};
    QTest::mouseClick(w.CmdExit, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().title, QStringLiteral("SAVE SESSION"));

    // Listed members were written back as they were.
    QCOMPARE(home.memberBytes(), members);
    const SettingsStore &store = home.settings;
    const QStringList after = {"Report/Sessions=5", "Report/Checkins=43", "Report/Traffic=2", "Report/ResetReport=True",
          "First/Firstime=FALSE", "Settings/User Name=JOE", "Settings/NetMgr=ANN", "Settings/Top absent",
          "Screen/Size=11", "Form/LineColor=255", "FormData/Size=13", "Options/Disable_AI=False"};
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(store, expected), expected);
    QVERIFY(!home.locks.capsLock);
}
