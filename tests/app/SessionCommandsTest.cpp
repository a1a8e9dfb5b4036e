#include "SessionCommandsTest.h"

#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/NetInfoPanel.h"
#include "members/MemberEditorPanel.h"
#include "report/ReportEditorDialog.h"
#include "report/ReportWindow.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace MainWindowParts;

namespace {

const QList<QStringList> Club = {
    {"K5ABC", "JOE", "MOBILE"},
    {"W5XYZ", "MARY ANN", "AUSTIN"},
    {"N5AAA", "BOB", "WACO"},
    {"KD5QQ", "ANN", "PLANO"},
    {"**EOF*"},
};

// A run of the main window over the club's member file, with JOE K5ABC as net control,
// loaded as start-up loads it: the net control is checked in first.
std::unique_ptr<MainWindow> startRun(TestHome &home)
{
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    auto window = std::make_unique<MainWindow>(home.services(), StartupValues(), identity);
    window->load();
    return window;
}

void enter(MainWindow &w, const QString &typed)
{
    QTest::keyClicks(callBox(w), typed);
    QTest::keyClick(callBox(w), Qt::Key_Return);
}

QStringList listed(const MainWindow &w)
{
    QStringList lines;
    for (int row = 0; row < stationsList(w)->count(); ++row)
        lines.append(stationsList(w)->item(row)->text());
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeLog(TestHome &home, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(home.folders().sessionFolder());
    QFile file(home.folders().sessionFolder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void SessionCommandsTest::savedNetReopensAndContinues()
{
    TestHome home;
    home.writeMembers(Club);
    const QString logPath = home.folders().sessionFolder() + QStringLiteral("261215.txt");
    {
        auto w = startRun(home);
        enter(*w, QStringLiteral("w5xyz"));
        enter(*w, QStringLiteral("N5AAA"));
        home.dialogs.files = {logPath};
        w->menu().saveLog->trigger();   // no log yet: Save asks for a name first
        QCOMPARE(fileBytes(logPath),
                 QByteArray("3\r\n12/15/2026\r\n K5ABC JOE MOBILE\r\n W5XYZ MARY ANN AUSTIN\r\n N5AAA BOB WACO\r\n"));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" - 261215.txt")));
    }

    // The next run: the net control is in again, so Open asks about that change first.
    auto w = startRun(home);
    w->show();
    home.dialogs.answers = {Dialogs::Button::No};
    home.dialogs.files = {logPath};
    w->menu().openLog->trigger();
    QCOMPARE(home.dialogs.asked.last().text, QStringLiteral("Do you want to Save the Session?"));
    QCOMPARE(listed(*w), (QStringList{" K5ABC JOE MOBILE", " W5XYZ MARY ANN AUSTIN", " N5AAA BOB WACO"}));
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("3"));
    QCOMPARE(netInfo(*w)->netControlHeading(), QStringLiteral("NET CONTROL"));
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" - 261215.txt")));
    QVERIFY(!w->menu().editMember->isEnabled());

    // The opened net goes on: a listed member is a duplicate, a new one is added below.
    enter(*w, QStringLiteral("W5XYZ"));
    QCOMPARE(statusLabel(*w)->text(), QStringLiteral("\r\nDUPLICATE"));
    enter(*w, QStringLiteral("KD5QQ"));
    QCOMPARE(listed(*w).size(), 4);
    QCOMPARE(listed(*w).last(), QStringLiteral(" KD5QQ ANN PLANO"));
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("4"));

    // Edit reaches the member of the selected line.
    QListWidget *list = stationsList(*w);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QVERIFY(w->menu().editMember->isEnabled());
    w->menu().editMember->trigger();
    QCOMPARE(part<QLineEdit>(*w, "txtCall")->text(), QStringLiteral("N5AAA"));
    QCOMPARE(part<QLineEdit>(*w, "txtName")->text(), QStringLiteral("BOB"));

    // The continued net saves back to the log it came from.
    home.dialogs.files.clear();
    w->menu().saveLog->trigger();
    QVERIFY(fileBytes(logPath).startsWith("4\r\n12/15/2026\r\n"));
    QVERIFY(fileBytes(logPath).endsWith(" KD5QQ ANN PLANO\r\n"));
}

void SessionCommandsTest::logBegunByAnotherStationShowsAlternateNetControl()
{
    TestHome home;
    home.writeMembers(Club);
    writeLog(home, QStringLiteral("261208.txt"), "2\r\n12/8/2026\r\n W5XYZ MARY ANN AUSTIN\r\n N5AAA BOB WACO\r\n");
    writeLog(home, QStringLiteral("261201.txt"), "1\r\n12/1/2026\r\n K5ABC JOE MOBILE\r\n");
    auto w = startRun(home);
    home.dialogs.answers = {Dialogs::Button::No};
    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("261208.txt")};
    w->menu().openLog->trigger();
    QCOMPARE(netInfo(*w)->netControlHeading(), QStringLiteral("ALT NET CONTROL"));
    QCOMPARE(netControlLabel(*w)->text(), QStringLiteral("MARY  W5XYZ"));

    // A log of today's net control shows the net control again.
    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("261201.txt")};
    w->menu().openLog->trigger();
    QCOMPARE(netInfo(*w)->netControlHeading(), QStringLiteral("NET CONTROL"));
    QCOMPARE(netControlLabel(*w)->text(), QStringLiteral("JOE   K5ABC"));
}

void SessionCommandsTest::unreadableLogKeepsTheNet()
{
    TestHome home;
    home.writeMembers(Club);
    writeLog(home, QStringLiteral("notalog.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    auto w = startRun(home);
    enter(*w, QStringLiteral("W5XYZ"));
    home.dialogs.answers = {Dialogs::Button::No, Dialogs::Button::Ok};
    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("notalog.txt")};
    w->menu().openLog->trigger();
    QCOMPARE(home.dialogs.asked.last().icon, Dialogs::Icon::Critical);
    QCOMPARE(listed(*w), (QStringList{" K5ABC JOE MOBILE", " W5XYZ MARY ANN AUSTIN"}));
    QCOMPARE(checkinsFigure(*w)->text(), QStringLiteral("2"));
    // Still the same net: the member is a duplicate.
    enter(*w, QStringLiteral("W5XYZ"));
    QCOMPARE(statusLabel(*w)->text(), QStringLiteral("\r\nDUPLICATE"));
}

void SessionCommandsTest::reportCommandsOpenTheirWindows()
{
    TestHome home;
    home.writeMembers(Club);
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("4"));
    auto w = startRun(home);
    w->show();

    // The report stands beside the window; the command again brings the same one forward.
    w->menu().monthlyReport->trigger();
    QCOMPARE(w->findChildren<ReportWindow *>().size(), 1);
    QVERIFY(w->findChild<ReportWindow *>()->isVisible());
    QVERIFY(!w->findChild<ReportWindow *>()->isModal());
    const auto sessionsShown = [&] { return w->findChild<ReportWindow *>()->findChild<QLabel *>("lblSC")->text(); };
    QCOMPARE(sessionsShown(), QStringLiteral("4"));
    // Brought forward, it reads the figures anew.
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("5"));
    w->menu().monthlyReport->trigger();
    QCOMPARE(w->findChildren<ReportWindow *>().size(), 1);
    QCOMPARE(sessionsShown(), QStringLiteral("5"));

    // The editor is modal: the command returns once it is closed, and the open report
    // shows what the editor saved.
    bool editorWasModal = false;
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<ReportEditorDialog *>(QApplication::activeModalWidget());
        editorWasModal = editor != nullptr;
        if (!editor)
            return;
        editor->findChild<QLineEdit *>("txtSessions")->setText(QStringLiteral("6"));
        editor->saveChanges();
        editor->reject();
    });
    w->menu().reportEditor->trigger();
    QVERIFY(editorWasModal);
    QCOMPARE(sessionsShown(), QStringLiteral("6"));
}
