/*
 * Drives the net manager dialog and the about box through a real, shown main window, checking the
 * caption, the stored settings and the window's identity after each action. Each test builds its
 * own Window fixture. The fixture seeds a test home with one member and the ANN W5ABC manager
 * settings before the main window is built and loaded, so the dialog always opens prefilled with
 * those values. Dialogs are reached the way a user reaches them, by clicking the CmdChange button
 * or triggering menu actions. Where a test checks that a closed dialog is gone, posted deferred
 * deletions are flushed first.
 */
#include "NetManagerTest.h"

#include "TestHome.h"
#include "app/NetManagerDialog.h"
#include "app/MainMenu.h"
#include "app/NetInfoPanel.h"
#include "app/SplashStartup.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace MainWindowParts;

namespace {

// A loaded main window with "ANN" "W5ABC" as net manager, shown and active.
class Window
{
public:
    // The settings are written before MainWindow is constructed, and the identity handed to the
    // constructor carries the same name and call, so load and the identity agree from the start.
    Window()
    {
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
        home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("NetMgr"), QStringLiteral("ANN"));
        home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), QStringLiteral("W5ABC"));
        NetIdentity identity;
        identity.netManagerName = QStringLiteral("ANN");
        identity.netManagerCall = QStringLiteral("W5ABC");
        w = std::make_unique<MainWindow>(home.services(), StartupValues(), identity);
        w->load();
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
    }

    // The click makes the dialog a child of the main window, which is why findChild reaches it. If
    // activation times out, only a warning is printed and the test goes on with the dialog as it
    // stands.
    NetManagerDialog &openFromButton()
    {
        QTest::mouseClick(part<QPushButton>(*w, "CmdChange"), Qt::LeftButton);
        NetManagerDialog *dialog = w->findChild<NetManagerDialog *>();
        // The offscreen desktop leaves the activation to the program.
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the net manager dialog did not become active");
        return *dialog;
    }

    // Focus is set first so the key clicks land in the box as typed keys, which exercises the
    // box's key handling instead of bypassing it as setText would.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    QString stored(const QString &key) const { return home.settings.readSetting(QStringLiteral("Settings"), key); }
    // The caption is name, three spaces, call, for example ANN   W5ABC, the form the data rows
    // below are written in.
    QString caption() const { return netManagerLabel(*w)->text(); }

    TestHome home;
    std::unique_ptr<MainWindow> w;
};

} // namespace

// Each row clears both boxes, types a name and a call, and presses Change. Lower-case input comes
// back upper-cased in the caption and the settings. With no name, the caption starts with the
// three spaces. With no call, all three places keep ANN W5ABC.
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
    NetManagerDialog &dialog = window.openFromButton();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change NET CONTROL/MANAGER"));
    QCOMPARE(part<QLineEdit>(dialog, "managerName")->text(), QStringLiteral("ANN"));
    QCOMPARE(part<QLineEdit>(dialog, "managerCall")->text(), QStringLiteral("W5ABC"));
    QTest::mouseClick(part<QPushButton>(dialog, "clearButton"), Qt::LeftButton);
    Window::type(part<QLineEdit>(dialog, "managerName"), name);
    Window::type(part<QLineEdit>(dialog, "managerCall"), call);
    QTest::mouseClick(part<QPushButton>(dialog, "changeButton"), Qt::LeftButton);

    // Change applies without closing the dialog.
    QVERIFY(dialog.isVisible());
    QCOMPARE(window.caption(), caption);
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), storedName);
    QCOMPARE(window.stored(QStringLiteral("NetMgrCall")), storedCall);
    // The identity is joined into the caption's form so one expected value serves both, except
    // that with no call it keeps the startup manager.
    QCOMPARE(window.w->identity().netManagerName + QStringLiteral("   ") + window.w->identity().netManagerCall,
             call.isEmpty() ? QStringLiteral("ANN   W5ABC") : caption);
}

// Clear empties the boxes only: Close is then refused for want of a name, while the caption and
// the stored name still hold the last applied manager.
void NetManagerTest::clearThenCloseStaysOpen()
{
    Window window;
    NetManagerDialog &dialog = window.openFromButton();
    QTest::mouseClick(part<QPushButton>(dialog, "clearButton"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(part<QLineEdit>(dialog, "managerName")->text(), QString());
    QCOMPARE(window.caption(), QStringLiteral("ANN   W5ABC"));
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), QStringLiteral("ANN"));
}

void NetManagerTest::emptyNameGetsDefaultAtNextStart()
{
    Window window;
    NetManagerDialog &dialog = window.openFromButton();
    part<QLineEdit>(dialog, "managerName")->clear();
    part<QLineEdit>(dialog, "managerCall")->setText(QStringLiteral("N5BOB"));
    dialog.applyChange();
    QCOMPARE(window.stored(QStringLiteral("NetMgr")), QString());

    NetIdentity next;
    // A fresh SplashStartup over the same settings fills a new identity. With the stored name
    // empty, both fields come back as WENDO QX5QQ, so the N5BOB just stored is not used. The
    // callbacks do nothing because only the identity is checked.
    SplashStartup(window.home.settings, next).run(QStringLiteral("15"), [](const QString &, const QString &) {}, [] {});
    QCOMPARE(next.netManagerName, QStringLiteral("WENDO"));
    QCOMPARE(next.netManagerCall, QStringLiteral("QX5QQ"));
}

void NetManagerTest::reopenShowsNewManager()
{
    Window window;
    NetManagerDialog *dialog = &window.openFromButton();
    part<QLineEdit>(*dialog, "managerName")->setText(QStringLiteral("BOB"));
    part<QLineEdit>(*dialog, "managerCall")->setText(QStringLiteral("N5BOB"));
    dialog->applyChange();
    // closeIfNamed closes here because a name is set. The dialog then goes through a deferred
    // delete, so posted DeferredDelete events are flushed before checking that it is gone.
    dialog->closeIfNamed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.w->findChild<NetManagerDialog *>());   // gone once closed

    // A new dialog is built, and it shows the manager applied above rather than the one from
    // startup.
    dialog = &window.openFromButton();
    QCOMPARE(part<QLineEdit>(*dialog, "managerName")->text(), QStringLiteral("BOB"));
    QCOMPARE(part<QLineEdit>(*dialog, "managerCall")->text(), QStringLiteral("N5BOB"));
}

void NetManagerTest::fromButtonBesideWindow()
{
    Window window;
    // Focus starts on the stations list so the last check can show it does not simply return
    // there.
    stationsList(*window.w)->setFocus();
    NetManagerDialog &dialog = window.openFromButton();
    // Opened from the button, the dialog is modeless, and a second click leaves exactly one
    // dialog.
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(part<QPushButton>(*window.w, "CmdChange"), Qt::LeftButton);
    QCOMPARE(window.w->findChildren<NetManagerDialog *>().size(), 1);

    // Close succeeds because the prefilled name ANN is still present.
    QTest::mouseClick(part<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isModal());
    // The check-in box, not the list that had it before, takes the keyboard back.
    QCOMPARE(window.w->focusWidget(), callBox(*window.w));
}

void NetManagerTest::fromMenuIsModal()
{
    Window window;
    bool modal = false;
    bool flagged = false;
    // The menu action runs the dialog modally and blocks, so this zero-delay timer fires inside
    // the dialog's own event loop. It records whether a modal NetManagerDialog is up and clicks
    // Close, whose prefilled name lets it close and return control to trigger. If trigger returned
    // before the timer ran, modal would stay false.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<NetManagerDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        modal = true;
        flagged = dialog->isModal();
        part<QPushButton>(*dialog, "closeButton")->click();
    });
    window.w->menu().changeNetManager->trigger();
    QVERIFY(modal);
    QVERIFY(flagged);
    // By the time trigger returns, no dialog child remains, without any flush of deferred deletes.
    QVERIFY(!window.w->findChild<NetManagerDialog *>());
}

void NetManagerTest::aboutBoxOpensOnce()
{
    Window window;
    // Triggering About twice must still leave a single box.
    window.w->menu().about->trigger();
    window.w->menu().about->trigger();
    const QList<AboutDialog *> boxes = window.w->findChildren<AboutDialog *>();
    QCOMPARE(boxes.size(), 1);
    AboutDialog *about = boxes.first();
    QCOMPARE(about->windowTitle(), QStringLiteral("ZTQ NET - ABOUT"));
    QCOMPARE(part<QLabel>(*about, "titleLabel")->text(), QStringLiteral("SOFTWARE"));
    // The build's version, not a fixed text.
    QCOMPARE(part<QLabel>(*about, "versionLabel")->text(), QStringLiteral("Kestrelo Net  VERSION " KESTRELO_TEST_VERSION));
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QTest::mouseClick(part<QPushButton>(*about, "closeButton"), Qt::LeftButton);
    // The box goes through a deferred delete, so the flush is needed before the empty check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.w->findChildren<AboutDialog *>().isEmpty());
}

void NetManagerTest::escapeNeedsANameLikeClose()
{
    Window window;
    NetManagerDialog &dialog = window.openFromButton();
    part<QPushButton>(dialog, "clearButton")->click();
    // Escape is refused like Close while the name box is empty, and so is a direct close(). Once a
    // name is back, Escape closes.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    part<QLineEdit>(dialog, "managerName")->setText(QStringLiteral("ANN"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}
