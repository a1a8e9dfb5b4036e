#include "ProgramEndTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/ProgramEnd.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace MainWindowParts;

using AppTest::entry;

namespace {

const QStringList ScreenAndFormKeys = {"Screen/Font", "Screen/Bold", "Screen/Italic", "Screen/Size", "Screen/FGCOLOR",
                                       "Screen/BGCOLOR", "Form/FGCOLOR", "Form/BGCOLOR", "Form/Font", "Form/Bold",
                                       "Form/Italic", "Form/Size"};
const QStringList AllStyleKeys = ScreenAndFormKeys + QStringList{"Form/LineColor", "FormData/Font", "FormData/Bold",
                                                                 "FormData/Italic", "FormData/Size", "FormData/FontColor"};

// A net under way: net control JOE and ANN checked in, two nets already in the month,
// Caps Lock on as start-up left it.
class Net
{
public:
    Net()
    {
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"**EOF*"}});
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
        home.locks.capsLock = true;
    }

    TestHome home;
    std::unique_ptr<MainWindow> w;
};

} // namespace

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
    const QStringList tallied = {"Report/Sessions=3", "Report/Checkins=12", "Report/Traffic=1"};
    const QStringList saveSession = {"SAVE SESSION"};
    const QStringList failure = {"Kestrelo Net", "Kestrelo Net"};
    const QStringList first = {"First/Firstime=FALSE"};
    const QStringList nothingSaved = {"Screen/Font absent", "Form/Font absent", "First/Firstime absent"};

    QTest::newRow("73, Cancel") << "73" << cancel << false << saveSession << untouched + nothingSaved
                                << QStringList{} << true;
    QTest::newRow("73, No") << "73" << no << true << saveSession << untouched + first << AllStyleKeys << false;
    QTest::newRow("73, Yes") << "73" << yes << true << saveSession << tallied + first << AllStyleKeys << false;
    QTest::newRow("Ctrl+X in the check-in box, Yes")
        << "Ctrl+X" << yes << true << saveSession << tallied + first << AllStyleKeys << false;
    QTest::newRow("title bar") << "close" << cancel << true << QStringList{} << untouched + first << AllStyleKeys
                               << false;
    QTest::newRow("failure, Cancel") << "failure" << cancel << false << failure << untouched + nothingSaved
                                     << QStringList{} << true;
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
    QSignalSpy ended(&w, &MainWindow::programEnded);
    // The failure path first reports the failure with OK, then asks.
    net.home.dialogs.answers = {Dialogs::Button(answer)};
    if (way == QLatin1String("failure"))
        net.home.dialogs.answers.prepend(Dialogs::Button::Ok);
    if (way == QLatin1String("73"))
        QTest::mouseClick(exitButton(w), Qt::LeftButton);
    else if (way == QLatin1String("Ctrl+X"))
        QTest::keyClick(callBox(w), Qt::Key_X, Qt::ControlModifier);
    else if (way == QLatin1String("close"))
        w.close();
    else
        QCOMPARE(w.handleFailure(QStringLiteral("Disk full")), ends);

    QCOMPARE(ended.count(), ends ? 1 : 0);
    QCOMPARE(w.isVisible(), !ends);
    QStringList titles;
    for (const FakeDialogs::Asked &box : net.home.dialogs.asked)
        titles.append(box.title);
    QCOMPARE(titles, asked);
    if (!asked.isEmpty()) {
        const FakeDialogs::Asked &question = net.home.dialogs.asked.last();
        QCOMPARE(question.text, ProgramEnd::saveQuestion());
        QCOMPARE(question.buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(question.icon, Dialogs::Icon::Exclamation);
        QCOMPARE(question.defaultButton, Dialogs::Button::Cancel);
    }
    if (way == QLatin1String("failure")) {
        QCOMPARE(net.home.dialogs.asked.first().text, QStringLiteral("Disk full"));
        QCOMPARE(net.home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    }
    for (const QString &expected : after)
        QCOMPARE(AppTest::entryLike(net.home.settings, expected), expected);
    for (const QString &key : written)
        QVERIFY2(!entry(net.home.settings, key).endsWith(QLatin1String(" absent")), qPrintable(key));
    QCOMPARE(net.home.locks.capsLock, capsLock);

    // A second close after the end asks and writes nothing more.
    const int questions = int(net.home.dialogs.asked.size());
    if (ends) {
        w.close();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(int(net.home.dialogs.asked.size()), questions);
    }
}

void ProgramEndTest::cancelKeepsTheNetGoing()
{
    Net net;
    MainWindow &w = *net.w;
    net.home.dialogs.answers = {Dialogs::Button::Cancel};
    w.menu().exit->trigger();
    QCOMPARE(stationsList(w)->count(), 2);
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("2"));
    QVERIFY(callBox(w)->hasFocus());
    QCOMPARE(callBox(w)->caretSize(), QSize(5, 95));
    QTest::keyClicks(callBox(w), QStringLiteral("K5ABC"));
    QTest::keyClick(callBox(w), Qt::Key_Return);
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nDUPLICATE"));
}

void ProgramEndTest::exitButtonTurnsGreenOnAnyPress()
{
    Net net;
    MainWindow &w = *net.w;
    const QColor before = exitButton(w)->palette().color(QPalette::Button);
    QVERIFY(before != QColor(0, 255, 0));
    QTest::mousePress(exitButton(w), Qt::RightButton);
    QTest::mouseRelease(exitButton(w), Qt::RightButton);
    QCOMPARE(exitButton(w)->palette().color(QPalette::Button), QColor(0, 255, 0));
    QVERIFY(net.home.dialogs.asked.isEmpty());   // a right press is not a click
    net.home.dialogs.answers = {Dialogs::Button::Cancel};
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    QCOMPARE(exitButton(w)->palette().color(QPalette::Button), QColor(0, 255, 0));
}

void ProgramEndTest::exitShortcutWorksInEveryTextBox()
{
    Net net;
    MainWindow &w = *net.w;
    const QList<QLineEdit *> boxes = w.findChildren<QLineEdit *>();
    QVERIFY(boxes.size() >= 5);   // the check-in box and the member editor's four
    for (QLineEdit *box : boxes) {
        box->setVisible(true);
        box->setEnabled(true);
        box->setReadOnly(false);
        box->setText(QStringLiteral("K5"));
        box->selectAll();
        box->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("nothing cut"));
        net.home.dialogs.answers = {Dialogs::Button::Cancel};
        const qsizetype asked = net.home.dialogs.asked.size();
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QVERIFY2(net.home.dialogs.asked.size() == asked + 1, qPrintable(box->objectName()));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nothing cut"));
    }
}
