/*
 * Drives a full MainWindow built on TestHome's services to check the Options menu. Its three
 * disable entries write "True" or "False" under Options as soon as they are triggered, and
 * restoring reads those values back into the check marks. A stored Disable_AI keeps the net
 * control station out of the stations list. The QRZ login entry stays disabled and writes nothing,
 * and the Enter-key option decides which sounds follow Return in the call box.
 */
#include "OptionsMenuTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/NetIdentity.h"
#include "app/StartupValues.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "widgets/WideCaretLineEdit.h"
#include "appearance/OptionsMenu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace MainWindowParts;

namespace {

const QString Options = QStringLiteral("Options");

// Reads one key of the Options section from the test home's settings file.
QString stored(TestHome &home, const QString &key)
{
    return home.settings.readSetting(Options, key);
}

} // namespace

void OptionsMenuTest::toggleStoresAtOnce_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("key");
    // Each row pairs a menu entry's object name with the key it writes.
    QTest::newRow("Enter key ding") << "mnuOptionsDisableEnterKeyDing" << "Disable_EnterKeyDing";
    QTest::newRow("auto insert") << "mnuOptionsDisableAutoInsert" << "Disable_AI";
    QTest::newRow("window flash") << "mnuOptionsDisableWindowFlash" << "Disable_WindowFlash";
}

void OptionsMenuTest::toggleStoresAtOnce()
{
    QFETCH(QString, entryName);
    QFETCH(QString, key);
    TestHome home;
    MainWindow w(home.services());
    QAction *option = w.findChild<QAction *>(entryName);
    QVERIFY(option);
    // Each option starts unchecked in a fresh window.
    QVERIFY(!option->isChecked());

    // Each trigger flips the mark and stores the value at once, with no load or save. Turning the
    // option off writes "False" rather than removing the key.
    option->trigger();
    QVERIFY(option->isChecked());
    QCOMPARE(stored(home, key), QStringLiteral("True"));

    option->trigger();
    QVERIFY(!option->isChecked());
    QCOMPARE(stored(home, key), QStringLiteral("False"));
}

void OptionsMenuTest::restoreFromStoreWithOnlyFirstRunMarker()
{
    TestHome home;
    // A members file holding only its end marker, plus a first-run flag of FALSE, makes load
    // restore options even though no option key is stored.
    home.writeMembers({{"**EOF*"}});
    home.settings.writeSetting(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
    MainWindow w(home.services());
    // Every mark, changeQrzLogin included, is set first, so the test can see restoring clear it.
    for (QAction *option : {w.menu().disableEnterKeyDing, w.menu().disableAutoInsert,
                            w.menu().disableWindowFlash, w.menu().changeQrzLogin})
        option->setChecked(true);

    w.load();

    for (QAction *option : {w.menu().disableEnterKeyDing, w.menu().disableAutoInsert,
                            w.menu().disableWindowFlash, w.menu().changeQrzLogin})
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    // Restoring with nothing stored writes "False" for each of the three keys.
    for (const char *key : {"Disable_AI", "Disable_EnterKeyDing", "Disable_WindowFlash"})
        QCOMPARE(stored(home, QLatin1String(key)), QStringLiteral("False"));
}

void OptionsMenuTest::restoreSetsMarksFromStoredValues()
{
    TestHome home;
    home.settings.writeSetting(Options, QStringLiteral("Disable_AI"), QStringLiteral("True"));
    home.settings.writeSetting(Options, QStringLiteral("Disable_EnterKeyDing"), QStringLiteral("false"));
    home.settings.writeSetting(Options, QStringLiteral("Disable_WindowFlash"), QStringLiteral("yes"));
    MainWindow w(home.services());
    // Set beforehand, so the test can see a stored "false" clear it.
    w.menu().disableEnterKeyDing->setChecked(true);

    // restoreOptions is called directly on the window's OptionsMenu child, without a load.
    w.findChild<OptionsMenu *>()->restoreOptions();

    QVERIFY(w.menu().disableAutoInsert->isChecked());
    QVERIFY(!w.menu().disableEnterKeyDing->isChecked());
    // A value edited outside the program that is not a truth value reads as unchecked
    // and is left as it is.
    QVERIFY(!w.menu().disableWindowFlash->isChecked());
    QCOMPARE(stored(home, QStringLiteral("Disable_WindowFlash")), QStringLiteral("yes"));
    // The lowercase "false" is not rewritten either.
    QCOMPARE(stored(home, QStringLiteral("Disable_EnterKeyDing")), QStringLiteral("false"));
}

void OptionsMenuTest::storedDisableAutoInsertKeepsNetControlOut_data()
{
    QTest::addColumn<QString>("disableAI");
    QTest::addColumn<QStringList>("stations");
    QTest::newRow("stored True") << "True" << QStringList{};
    // With auto insert allowed, the net control, who is also a member, is listed as " K5ABC JOE
    // MOBILE", leading space included.
    QTest::newRow("stored False") << "False" << QStringList{" K5ABC JOE MOBILE"};
}

void OptionsMenuTest::storedDisableAutoInsertKeepsNetControlOut()
{
    QFETCH(QString, disableAI);
    QFETCH(QStringList, stations);
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    home.settings.writeSetting(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
    home.settings.writeSetting(Options, QStringLiteral("Disable_AI"), disableAI);
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    // NetIdentity names K5ABC as net control, and that call is in the members file.
    MainWindow w(home.services(), StartupValues(), identity);

    w.load();   // restores the options: the program has run before

    QStringList lines;
    for (int i = 0; i < stationsList(w)->count(); ++i)
        lines.append(stationsList(w)->item(i)->text());
    QCOMPARE(lines, stations);
    // The entry did not run at all: no refusal, no sound.
    QCOMPARE(statusLabel(w)->text(), QString());
    QCOMPARE(home.sounds.played, QStringList{});
}

void OptionsMenuTest::changeQrzLoginDoesNothing()
{
    TestHome home;
    MainWindow w(home.services());
    // The entry is disabled, and triggering a disabled QAction does nothing. So the mark stays
    // clear and no settings file is created.
    QAction *qrz = w.menu().changeQrzLogin;
    QVERIFY(!qrz->isEnabled());
    qrz->trigger();
    QVERIFY(!qrz->isChecked());
    QFile ini(home.settings.filePath());
    QVERIFY(!ini.exists());
}

void OptionsMenuTest::enterKeyBeep_data()
{
    QTest::addColumn<bool>("disableDing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sounds");
    // The rows show that the disable option silences only the "beep" after Return. A refused empty
    // entry still plays "ding.wav" first.
    QTest::newRow("member, beeps") << false << "K5ABC" << QStringList{"beep"};
    QTest::newRow("refused entry: its ding, then the beep") << false << "" << QStringList{"ding.wav", "beep"};
    QTest::newRow("member, ding disabled") << true << "K5ABC" << QStringList{};
    QTest::newRow("refused entry, ding disabled") << true << "" << QStringList{"ding.wav"};
}

void OptionsMenuTest::enterKeyBeep()
{
    QFETCH(bool, disableDing);
    QFETCH(QString, typed);
    QFETCH(QStringList, sounds);
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    MainWindow w(home.services());
    w.menu().disableAutoInsert->setChecked(true);
    w.load();
    // trigger stores the option as well as checking it, as toggleStoresAtOnce shows.
    if (disableDing)
        w.menu().disableEnterKeyDing->trigger();

    QTest::keyClicks(callBox(w), typed);
    QCOMPARE(home.sounds.played, QStringList{});   // typing the call is silent
    QTest::keyClick(callBox(w), Qt::Key_Return);

    QCOMPARE(home.sounds.played, sounds);
    // The call box is emptied after Return in every row, whether the entry was accepted or
    // refused.
    QCOMPARE(callBox(w)->text(), QString());
}
