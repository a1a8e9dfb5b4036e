#include "NetManagerTest.h"

#include "TestHome.h"
#include "app/FrmNetCtl.h"
#include "app/MainMenu.h"
#include "app/NetInfoFrame.h"
#include "app/SplashStartup.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A loaded main window with "ANN" "W5ABC" as net manager, shown and active.
class Window
{
public:
    Window()
    {
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
        home.settings.WriteSetting(QStringLiteral("Settings"), QStringLiteral("NetMgr"), QStringLiteral("ANN"));
        home.settings.WriteSetting(QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), QStringLiteral("W5ABC"));
        NetIdentity identity;
        identity.NetMgrName = QStringLiteral("ANN");
        identity.NetMgrCall = QStringLiteral("W5ABC");
        w = std::make_unique<frmMain>(home.services(), StartupValues(), identity);
        w->Form_Load();
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
    }

    FrmNetCtl &openFromButton()
    {
        QTest::mouseClick(w->netInfo->CmdChange, Qt::LeftButton);
        FrmNetCtl *dialog = w->findChild<FrmNetCtl *>();
        // The offscreen desktop leaves the activation to the program.
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the net manager dialog did not become active");
        return *dialog;
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    QString stored(const QString &key) const { return home.settings.ReadSetting(QStringLiteral("Settings"), key); }
    QString caption() const { return w->netInfo->lblNetMgr->text(); }

    TestHome home;
    std::unique_ptr<frmMain> w;
};

} // namespace

void NetManagerTest::changeAppliesAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedCall");
    QTest::newRow("typed in lower case") << "bob" << "n5bob" << "BOB   N5BOB" << "BOB" << "N5BOB";
    QTest::newRow("no name") << "" << "n5bob" << "   N5BOB" << "" << "N5BOB";
    QTest::newRow("no call changes nothing") << "bob" << "" << "ANN   W5ABC" << "ANN" << "W5ABC";
}

void NetManagerTest::changeAppliesAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, call);
    QFETCH(QString, caption);
    QFETCH(QString, storedName);
    QFETCH(QString, storedCall);
    Window window;
    FrmNetCtl &dialog = window.openFromButton();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change NET CONTROL/MANAGER"));
    QCOMPARE(dialog.TxtMgrName->text(), QStringLiteral("ANN"));
    QCOMPARE(dialog.TxtMgrCall->text(), QStringLiteral("W5ABC"));
    QTest::mouseClick(dialog.CmdClrNM, Qt::LeftButton);
    Window::type(dialog.TxtMgrName, name);
    Window::type(dialog.TxtMgrCall, call);
    QTest::mouseClick(dialog.CmdChange, Qt::LeftButton);

    QVERIFY(dialog.isVisible());
    QCOMPARE(window.caption(), caption);
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), storedName);
    QCOMPARE(window.stored(QStringLiteral("NetMgrCall")), storedCall);
    QCOMPARE(window.w->identity.NetMgrName + QStringLiteral("   ") + window.w->identity.NetMgrCall,
             call.isEmpty() ? QStringLiteral("ANN   W5ABC") : caption);
}

void NetManagerTest::clearThenCloseStaysOpen()
{
    Window window;
    FrmNetCtl &dialog = window.openFromButton();
    QTest::mouseClick(dialog.CmdClrNM, Qt::LeftButton);
    QTest::mouseClick(dialog.cmdClose, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.TxtMgrName->text(), QString());
    QCOMPARE(window.caption(), QStringLiteral("ANN   W5ABC"));
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), QStringLiteral("ANN"));
}

void NetManagerTest::emptyNameGetsDefaultAtNextStart()
{
    Window window;
    FrmNetCtl &dialog = window.openFromButton();
    dialog.TxtMgrName->clear();
    dialog.TxtMgrCall->setText(QStringLiteral("N5BOB"));
    dialog.CmdChange_Click();
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), QString());

    NetIdentity next;
    SplashStartup(window.home.settings, next).run(QStringLiteral("15"), [](const QString &, const QString &) {}, [] {});
    QCOMPARE(next.NetMgrName, QStringLiteral("WENDO"));
    QCOMPARE(next.NetMgrCall, QStringLiteral("QX5QQ"));
}

void NetManagerTest::reopenShowsNewManager()
{
    Window window;
    FrmNetCtl *dialog = &window.openFromButton();
    dialog->TxtMgrName->setText(QStringLiteral("BOB"));
    dialog->TxtMgrCall->setText(QStringLiteral("N5BOB"));
    dialog->CmdChange_Click();
    dialog->cmdClose_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.w->findChild<FrmNetCtl *>());   // gone once closed

    dialog = &window.openFromButton();
    QCOMPARE(dialog->TxtMgrName->text(), QStringLiteral("BOB"));
    QCOMPARE(dialog->TxtMgrCall->text(), QStringLiteral("N5BOB"));
}

void NetManagerTest::fromButtonBesideWindow()
{
    Window window;
    window.w->lst1->setFocus();
    FrmNetCtl &dialog = window.openFromButton();
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(window.w->netInfo->CmdChange, Qt::LeftButton);
    QCOMPARE(window.w->findChildren<FrmNetCtl *>().size(), 1);

    QTest::mouseClick(dialog.cmdClose, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!window.w->OpenedFromMenu);
    // The check-in box, not the list that had it before, takes the keyboard back.
    QCOMPARE(window.w->focusWidget(), window.w->TxtChkin);
}

void NetManagerTest::fromMenuIsModal()
{
    Window window;
    bool modal = false;
    bool flagged = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<FrmNetCtl *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        modal = true;
        flagged = window.w->OpenedFromMenu;
        dialog->cmdClose->click();
    });
    window.w->menu->mnuChgCtl->trigger();
    QVERIFY(modal);
    QVERIFY(flagged);
    QVERIFY(!window.w->OpenedFromMenu);
    QVERIFY(!window.w->findChild<FrmNetCtl *>());
}

void NetManagerTest::aboutBoxOpensOnce()
{
    Window window;
    window.w->menu->mnuHelpAbout->trigger();
    window.w->menu->mnuHelpAbout->trigger();
    const QList<frmAbout *> boxes = window.w->findChildren<frmAbout *>();
    QCOMPARE(boxes.size(), 1);
    frmAbout *about = boxes.first();
    QCOMPARE(about->windowTitle(), QStringLiteral("ZTQ NET - ABOUT"));
    QCOMPARE(about->lblTitle->text(), QStringLiteral("SOFTWARE"));
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QTest::mouseClick(about->CmdExit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.w->findChildren<frmAbout *>().isEmpty());
}
