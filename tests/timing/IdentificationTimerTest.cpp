/*
 * Checks the main window's identification reminder: at which times of day the IDTime sound plays
 * and "ID TIME" blinks, when the alert ends and the status line returns, the label size on one
 * screen, where the sound file is looked for, and that a status set during the alert waits for its
 * end. Each case sets the fake clock and calls checkClock or blink by hand, so no real timer has
 * to fire.
 */
#include "IdentificationTimerTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "checkin/CheckinDesk.h"
#include "widgets/WideCaretLineEdit.h"
#include "timing/IdentificationTimer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowParts;

namespace {

// A fixed day, so only the time of day changes between ticks.
const QDate NetDay(2026, 12, 15);

// The main window watching the clock, as for today's net control.
class Watch
{
public:
    // home is declared before window, so it exists when its services are handed to the window.
    Watch() : window(home.services())
    {
        window.identificationTimer().start();
    }

    // One tick of the clock watch at the given time of day ("19:09:00").
    void tickAt(const QString &time)
    {
        // Sets the fake clock, then calls checkClock directly instead of waiting for the
        // one-second clock watch.
        home.clock.time = QDateTime(NetDay, QTime::fromString(time, QStringLiteral("HH:mm:ss")));
        window.identificationTimer().checkClock();
    }

    // Counts only the bare shipped name; when a copy is found in a folder, the played entry is
    // that full path instead.
    int alerts() const { return int(home.sounds.played.count(QStringLiteral("IDTime.wav"))); }
    bool statusShown() const { return !statusLabel(window)->isHidden(); }
    bool idTimeShown() const { return !idAlertLabel(window)->isHidden(); }

    TestHome home;
    MainWindow window;
};

void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the file's presence matters to the lookup checked below, so four bytes are enough.
    file.write("RIFF");
}

} // namespace

// From these rows the reminder sounds at 9, 19 and 29 minutes past 7 and 8, on both half-days,
// while a tick falls within 15 seconds of the slot: 19:29:14 alerts, 19:29:16 does not. The first
// tick at 15 seconds or later ends the alert and shows the status line; 20:29:15 alone shows it
// with no alert at all.
void IdentificationTimerTest::schedule_data()
{
    QTest::addColumn<QStringList>("ticks");   // times of day on the 24-hour clock
    QTest::addColumn<int>("alerts");          // times the reminder sounded
    QTest::addColumn<bool>("alertOn");
    QTest::addColumn<bool>("statusShown");

    QTest::newRow("7:09:00 in the evening") << QStringList{"19:09:00"} << 1 << true << false;
    QTest::newRow("7:09:00 in the morning") << QStringList{"07:09:00"} << 1 << true << false;
    QTest::newRow("8:09:00") << QStringList{"20:09:00"} << 1 << true << false;
    QTest::newRow("9:09:00 is no time of the net") << QStringList{"21:09:00"} << 0 << false << false;
    QTest::newRow("ticks during the alert keep it") << QStringList{"19:09:00", "19:09:01", "19:09:14"} << 1 << true << false;
    QTest::newRow("7:09:15 ends it") << QStringList{"19:09:00", "19:09:15"} << 1 << false << true;
    QTest::newRow("7:19:15 missed, ends at 7:19:16") << QStringList{"19:19:00", "19:19:14", "19:19:16"} << 1 << false << true;
    QTest::newRow("8:29:00 nothing") << QStringList{"20:29:00"} << 0 << false << false;
    QTest::newRow("8:29:15 shows the status line") << QStringList{"20:29:15"} << 0 << false << true;
    // 19:18:59 is before the slot, 19:19:02 starts the alert, and 19:19:03 falls in the same slot,
    // so the count stays at one.
    QTest::newRow("late tick 7:19:02 alerts once") << QStringList{"19:18:59", "19:19:02", "19:19:03"} << 1 << true << false;
    QTest::newRow("tick 14 seconds late still alerts") << QStringList{"19:29:14"} << 1 << true << false;
    QTest::newRow("past the slot's fifteen seconds") << QStringList{"19:29:16"} << 0 << false << false;
    QTest::newRow("next slot alerts again") << QStringList{"19:09:00", "19:09:15", "19:19:00"} << 2 << true << false;
    // The same minute twelve hours later counts as a new slot and sounds again.
    QTest::newRow("same slot next half day") << QStringList{"07:09:00", "07:09:15", "19:09:00"} << 2 << true << false;
}

void IdentificationTimerTest::schedule()
{
    QFETCH(QStringList, ticks);
    QFETCH(int, alerts);
    QFETCH(bool, alertOn);
    QFETCH(bool, statusShown);

    Watch watch;
    for (const QString &time : ticks)
        watch.tickAt(time);

    QCOMPARE(watch.alerts(), alerts);
    // The total number of sounds equals the reminder count, so no other sound played.
    QCOMPARE(watch.home.sounds.played.size(), alerts);
    QCOMPARE(watch.window.identificationTimer().blinkTimer().isActive(), alertOn);
    QCOMPARE(watch.window.identificationTimer().isAlertRunning(), alertOn);
    QCOMPARE(watch.statusShown(), statusShown);
    // "ID TIME" appears with the first blink and is hidden when the alert ends.
    QVERIFY(!watch.idTimeShown());
    // Only a running alert has a blink to call; the first call shows the label.
    if (alertOn) {
        watch.window.identificationTimer().blink();
        QVERIFY(watch.idTimeShown());
    }
}

// The clock watch idles until start(), then checks every 1000 ms; an alert blinks every 200 ms,
// each blink flipping the label, and the end of the alert hides it and shows the status line
// again.
void IdentificationTimerTest::timersAndBlink()
{
    TestHome home;
    MainWindow w(home.services());
    QVERIFY(!w.identificationTimer().clockWatch().isActive());
    QVERIFY(!w.identificationTimer().blinkTimer().isActive());

    w.identificationTimer().start();
    QVERIFY(w.identificationTimer().clockWatch().isActive());
    QCOMPARE(w.identificationTimer().clockWatch().interval(), 1000);

    home.clock.time = QDateTime(NetDay, QTime(19, 9, 0));
    w.identificationTimer().checkClock();
    QCOMPARE(w.identificationTimer().blinkTimer().interval(), 200);
    QCOMPARE(idAlertLabel(w)->text(), QStringLiteral("ID TIME"));
    for (bool shown : {true, false, true}) {
        w.identificationTimer().blink();
        QCOMPARE(!idAlertLabel(w)->isHidden(), shown);
    }
    home.clock.time = QDateTime(NetDay, QTime(19, 9, 15));
    w.identificationTimer().checkClock();
    QVERIFY(idAlertLabel(w)->isHidden());
    QVERIFY(!statusLabel(w)->isHidden());
    QVERIFY(w.identificationTimer().clockWatch().isActive());   // the watch goes on
}

void IdentificationTimerTest::largeLabelOnlyOn1280x960_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("large");
    QTest::newRow("1280 x 960") << QSize(1280, 960) << true;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
}

void IdentificationTimerTest::largeLabelOnlyOn1280x960()
{
    QFETCH(QSize, screen);
    QFETCH(bool, large);
    Watch watch;
    watch.window.identificationTimer().setScreenSize(screen);
    QLabel *label = idAlertLabel(watch.window);
    const int designSize = label->font().pointSize();
    const int designHeight = label->sizeHint().height();
    // The design size must differ from 28, or the comparison below could not tell a change from no
    // change.
    QVERIFY(designSize != 28);

    watch.tickAt(QStringLiteral("19:09:00"));
    QCOMPARE(label->font().pointSize(), large ? 28 : designSize);
    // Nothing else holds the label to its design size: the text is drawn at the new one.
    QCOMPARE(label->sizeHint().height() != designHeight, large);
    // Once set large, the label keeps 28 points after the alert ends.
    watch.tickAt(QStringLiteral("19:09:15"));
    QCOMPARE(idAlertLabel(watch.window)->font().pointSize(), large ? 28 : designSize);
}

void IdentificationTimerTest::soundIsLookedForNearTheOperator_data()
{
    QTest::addColumn<bool>("inWorkingFolder");
    QTest::addColumn<bool>("inProgramFolder");
    QTest::addColumn<QString>("expected");   // "work", "program" or the bare shipped name
    QTest::newRow("shipped sound") << false << false << "IDTime.wav";
    QTest::newRow("program folder") << false << true << "program";
    QTest::newRow("working folder first") << true << true << "work";
}

// The sound is taken from the working folder first, then the program folder, and otherwise the
// bare shipped name is played.
void IdentificationTimerTest::soundIsLookedForNearTheOperator()
{
    QFETCH(bool, inWorkingFolder);
    QFETCH(bool, inProgramFolder);
    QFETCH(QString, expected);

    QTemporaryDir work;
    // The working folder is moved to an empty temporary one so only the file written here can be
    // found; it is put back before the comparison, which returns early on failure.
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    Watch watch;
    const QString workSound = QDir(work.path()).absoluteFilePath(QStringLiteral("IDTime.wav"));
    const QString programSound = watch.home.folders().programFolder() + QStringLiteral("IDTime.wav");
    if (inWorkingFolder)
        writeFile(workSound);
    if (inProgramFolder)
        writeFile(programSound);

    watch.tickAt(QStringLiteral("19:09:00"));
    QDir::setCurrent(oldCurrent);

    // Turns the row's keyword into the full path expected in the played list.
    const QString path = expected == QLatin1String("work")      ? workSound
                         : expected == QLatin1String("program") ? programSound
                                                                : expected;
    QCOMPARE(watch.home.sounds.played, QStringList{path});
}

// A duplicate check-in during the alert sets the status text while the label stays hidden, and the
// same text shows once the alert ends at 19:09:15.
void IdentificationTimerTest::statusSetDuringAlertShowsAtItsEnd()
{
    Watch watch;
    watch.home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    MainWindow &w = watch.window;
    // Auto insert is turned off before load, so the only entry in the list is the one made here.
    w.menu().disableAutoInsert->setChecked(true);
    w.load();
    callBox(w)->setText(QStringLiteral("K5ABC"));
    w.checkinDesk().enterCall();

    watch.tickAt(QStringLiteral("19:09:00"));
    callBox(w)->setText(QStringLiteral("K5ABC"));
    // K5ABC is already checked in, so this second entry is refused as a duplicate.
    w.checkinDesk().enterCall();
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nDUPLICATE"));
    QVERIFY(statusLabel(w)->isHidden());

    watch.tickAt(QStringLiteral("19:09:15"));
    QVERIFY(!statusLabel(w)->isHidden());
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nDUPLICATE"));
}
