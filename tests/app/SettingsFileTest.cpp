#include "SettingsFileTest.h"

#include "AppTestSupport.h"
#include "FileWriteCounter.h"
#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainWindow.h"
#include "app/OperatorDialog.h"
#include "app/Program.h"
#include "app/SettingsWriteNotice.h"
#include "app/SplashWindow.h"
#include "appearance/Appearance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowParts;

namespace {

const QStringList Returning = {"Settings/User Name=JOE", "Settings/User Call=K5ABC", "Settings/NetMgr=ANN",
                               "Settings/NetMgrCall=W5ABC"};

// Every value start-up and the window's end read as a number.
const QStringList NumberKeys = {"Screen/Size", "Form/Size", "FormData/Size", "Screen/FGCOLOR", "Screen/BGCOLOR",
                                "Form/FGCOLOR", "Form/BGCOLOR", "Form/LineColor", "FormData/FontColor",
                                "Report/Sessions", "Report/Checkins", "Report/Traffic"};

void sayYes(OperatorDialog &dialog, const QString &name = {}, const QString &call = {})
{
    if (!name.isEmpty()) {
        QTest::keyClicks(part<QLineEdit>(dialog, "operatorName"), name);
        QTest::keyClicks(part<QLineEdit>(dialog, "operatorCall"), call);
    }
    part<QRadioButton>(dialog, "netControlOption")->click();
    part<QPushButton>(dialog, "continueButton")->click();
}

// The boxes the operator was shown, each by its title, the settings notice as "notice".
QStringList shownBoxes(const TestHome &home)
{
    QStringList shown;
    for (const FakeDialogs::Asked &box : home.dialogs.asked)
        shown.append(box.text == SettingsWriteNotice::text(home.settings.filePath()) ? QStringLiteral("notice") : box.title);
    return shown;
}

// A settings file of `entries` lines in many sections beside the program's own keys, as
// years of use and other tools may leave it.
void writeLargeSettingsFile(TestHome &home, const QStringList &own, int entries)
{
    QByteArray ini;
    for (int n = 0; n < entries; ++n) {
        if (n % 50 == 0)
            ini += "[Archive" + QByteArray::number(n / 50) + "]\n";
        ini += "Entry" + QByteArray::number(n % 50) + "=a note kept by an earlier tool number " + QByteArray::number(n) + "\n";
    }
    const QString path = home.settings.filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    AppTest::write(home.settings, own);
}

} // namespace

void SettingsFileTest::hostileStoredNumbers_data()
{
    QTest::addColumn<QString>("stored");    // in every key of NumberKeys
    QTest::addColumn<int>("listPoints");
    QTest::addColumn<int>("formPoints");    // 0: the built-in size stays
    QTest::addColumn<qint64>("figure");     // each month's figure as read

    QTest::newRow("1e10") << "1e10" << 10 << 0 << qint64(10000000000);
    QTest::newRow("-5") << "-5" << 10 << 0 << qint64(-5);
    QTest::newRow("2000000000") << "2000000000" << 10 << 0 << qint64(2000000000);
    QTest::newRow("1e9") << "1e9" << 10 << 0 << qint64(1000000000);
    QTest::newRow("nan") << "nan" << 10 << 0 << qint64(0);
    QTest::newRow("inf") << "inf" << 10 << 0 << qint64(0);
    QTest::newRow("empty") << "" << 10 << 0 << qint64(0);
    QTest::newRow("12abc") << "12abc" << 12 << 12 << qint64(12);
    QTest::newRow("overflowing exponent") << "1e999" << 10 << 0 << qint64(0);
    QTest::newRow("beyond 32 bits") << "4294967296" << 10 << 0 << qint64(4294967296);
}

void SettingsFileTest::hostileStoredNumbers()
{
    QFETCH(QString, stored);
    QFETCH(int, listPoints);
    QFETCH(int, formPoints);
    QFETCH(qint64, figure);

    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    // The 3rd: the report reminder reads the month's check-ins.
    home.clock.time = QDateTime(QDate(2026, 12, 3), QTime(19, 0));
    QStringList entries = Returning + QStringList{"First/Firstime=FALSE", "Report/ResetReport=False"};
    for (const QString &key : NumberKeys)
        entries.append(key + u'=' + stored);
    AppTest::write(home.settings, entries);
    // The design's sizes follow the screen, so the built-in window is built for the same one.
    StartupValues onThisScreen;
    onThisScreen.screenWidthPx = QGuiApplication::primaryScreen()->size().width();
    onThisScreen.screenHeightPx = QGuiApplication::primaryScreen()->size().height();
    const MainWindow builtIn(home.services(), onThisScreen, NetIdentity());

    Program program(home.services());
    AppTest::answerUserDialog([](OperatorDialog &dialog) { sayYes(dialog); });
    program.start();
    QCOMPARE(shownBoxes(home), figure > 0 ? QStringList{"RESET NET REPORT"} : QStringList{});
    program.splash()->handOverNow();
    MainWindow &w = *program.mainWindow();

    QCOMPARE(stationsList(w)->font().pointSize(), listPoints);
    QCOMPARE(w.appearance().controlsFontSize, listPoints);
    const QLabel *powerCaption = part<QLabel>(w, "Label1");
    const QLabel *builtInCaption = part<QLabel>(builtIn, "Label1");
    QCOMPARE(powerCaption->font().pointSizeF(), formPoints ? formPoints : builtInCaption->font().pointSizeF());
    QCOMPARE(netManagerLabel(w)->font().pointSizeF(),
             formPoints ? std::min(formPoints, 14) : netManagerLabel(builtIn)->font().pointSizeF());
    // No text is a colour here but the plain numbers that fit in 32 bits.
    bool colour = false;
    stored.toInt(&colour);
    if (!colour)
        QCOMPARE(stationsList(w)->palette(), stationsList(builtIn)->palette());
    // The window still fits on an ordinary screen.
    QVERIFY2(w.minimumSizeHint().width() <= 1920 && w.minimumSizeHint().height() <= 1080,
             qPrintable(QStringLiteral("%1 x %2").arg(w.minimumSizeHint().width()).arg(w.minimumSizeHint().height())));

    // The net control checked in: one more session, one more check-in, the traffic as it was.
    home.dialogs.answers = {Dialogs::Button::No, Dialogs::Button::Yes};
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Report/Sessions")),
             QStringLiteral("Report/Sessions=%1").arg(figure + 1));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Report/Checkins")),
             QStringLiteral("Report/Checkins=%1").arg(figure + 1));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Report/Traffic")),
             QStringLiteral("Report/Traffic=%1").arg(figure));
}

void SettingsFileTest::writeFailureIsToldOnce_data()
{
    QTest::addColumn<QString>("broken");   // when a folder takes the settings file's place
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("from the start") << "start" << QStringList{"notice", "Session", "SAVE SESSION"};
    QTest::newRow("during the net") << "net" << QStringList{"Session", "SAVE SESSION", "notice"};
    QTest::newRow("never") << "never" << QStringList{"Session", "SAVE SESSION"};
}

void SettingsFileTest::writeFailureIsToldOnce()
{
    QFETCH(QString, broken);
    QFETCH(QStringList, shown);

    TestHome home;
    home.writeMembers({{"K5JD", "JANE", "AUSTIN"}, {"**EOF*"}});
    const QString path = home.settings.filePath();
    auto putFolderInPlace = [&path] {
        QFile::remove(path);
        QDir().mkpath(path);
    };
    // The session log is left unsaved; the month's figures are added.
    for (const QString &box : shown)
        home.dialogs.answers.append(box == QLatin1String("notice")    ? Dialogs::Button::Ok
                                    : box == QLatin1String("Session") ? Dialogs::Button::No
                                                                      : Dialogs::Button::Yes);
    if (broken == QLatin1String("start"))
        putFolderInPlace();

    // A new operator: the name and call typed are written at the end of start-up.
    Program program(home.services());
    AppTest::answerUserDialog([](OperatorDialog &dialog) { sayYes(dialog, QStringLiteral("jane"), QStringLiteral("k5jd")); });
    program.start();
    program.splash()->handOverNow();
    MainWindow &w = *program.mainWindow();
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("1"));
    if (broken == QLatin1String("net"))
        putFolderInPlace();

    // "73", Yes: the month's figures, then the styles; each write that fails after the
    // first is not told again.
    QTest::mouseClick(exitButton(w), Qt::LeftButton);
    QVERIFY(w.hasEnded());
    QCOMPARE(shownBoxes(home), shown);
    for (const FakeDialogs::Asked &box : home.dialogs.asked) {
        if (box.text != SettingsWriteNotice::text(path))
            continue;
        QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
        QVERIFY(box.text.contains(QDir::toNativeSeparators(path)));
        QVERIFY(box.text.contains(QStringLiteral("monthly report")));
    }
    if (broken == QLatin1String("never"))
        QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Report/Sessions")), QStringLiteral("Report/Sessions=1"));
}

void SettingsFileTest::endWritesTheFileOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("writes");

    QTest::newRow("close button, No") << "close" << int(Dialogs::Button::No) << 1;
    QTest::newRow("73, No") << "73" << int(Dialogs::Button::No) << 1;
    // The month's figures reach the file on their own first, then the styles.
    QTest::newRow("73, Yes") << "73" << int(Dialogs::Button::Yes) << 2;
}

void SettingsFileTest::endWritesTheFileOnce()
{
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(int, writes);

    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    writeLargeSettingsFile(home,
                           Returning + QStringList{"Options/Disable_AI=True", "Options/Disable_EnterKeyDing=False",
                                                   "Options/Disable_WindowFlash=False"},
                           20000);
    auto w = std::make_unique<MainWindow>(home.services());
    w->load();

    FileWriteCounter counter(home.settings.filePath());
    home.dialogs.answers = {Dialogs::Button(answer)};
    if (way == QLatin1String("close"))
        w->close();
    else
        QTest::mouseClick(exitButton(*w), Qt::LeftButton);
    QVERIFY(w->hasEnded());
    QCOMPARE(counter.count(), writes);

    // Every style key and the first-run marker are in, and nothing else was lost.
    for (const char *key : {"Screen/Font", "Screen/Size", "Screen/BGCOLOR", "Form/FGCOLOR", "Form/Size",
                            "Form/LineColor", "FormData/Font", "FormData/FontColor", "First/Firstime"})
        QVERIFY2(!AppTest::entry(home.settings, QLatin1String(key)).endsWith(QLatin1String(" absent")), key);
    const SettingsStore nextRun(home.settings.filePath());
    QCOMPARE(nextRun.readSetting(QStringLiteral("Archive399"), QStringLiteral("Entry49")),
             QStringLiteral("a note kept by an earlier tool number 19999"));
    QCOMPARE(nextRun.readSetting(QStringLiteral("Settings"), QStringLiteral("User Name")), QStringLiteral("JOE"));
}
