/*
 * Tests frmMain's Options menu: each toggle stores "True" or "False" in the Options section at
 * once, restoring sets the marks from the stored values, a stored Disable_AI of True keeps the net
 * control station out of the list on load, the QRZ login entry stays disabled, and the Enter-key
 * sounds follow the ding option. Each case builds its own TestHome, so settings and member files
 * never carry over between cases.
 */
#include "OptionsMenuTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/NetIdentity.h"
#include "app/StartupValues.h"
#include "app/frmMain.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

const QString Options = QStringLiteral("Options");

// Reads one key from the Options section of the test home's settings.
QString stored(TestHome &home, const QString &key)
{
    return home.settings.ReadSetting(Options, key);
}

} // namespace

// entryName is the QAction object name looked up with findChild; key is the setting that action
// writes.
void OptionsMenuTest::toggleStoresAtOnce_data()
{
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter key ding") << "mnuOptionsDisableEnterKeyDing" << "Disable_EnterKeyDing";
    QTest::newRow("auto insert") << "mnuOptionsDisableAutoInsert" << "Disable_AI";
    QTest::newRow("window flash") << "mnuOptionsDisableWindowFlash" << "Disable_WindowFlash";
}

void OptionsMenuTest::toggleStoresAtOnce()
{
    QFETCH(QString, entryName);
    QFETCH(QString, key);
    TestHome home;
    frmMain w(home.services());
    // Looked up by object name, so a renamed action fails here.
    QAction *option = w.findChild<QAction *>(entryName);
    QVERIFY(option);
    QVERIFY(!option->isChecked());

    // Triggering flips the mark and writes the setting at once, with no separate save.
    option->trigger();
    QVERIFY(option->isChecked());
    QCOMPARE(stored(home, key), QStringLiteral("True"));

    option->trigger();
    QVERIFY(!option->isChecked());
    QCOMPARE(stored(home, key), QStringLiteral("False"));
}

// With only the first-run marker stored, loading clears every mark and then stores "False" for
// each of the three options.
void OptionsMenuTest::restoreFromStoreWithOnlyFirstRunMarker()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    home.settings.WriteSetting(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
    frmMain w(home.services());
    // Marks are set beforehand so the test shows that loading clears them rather than leaving them
    // as they were.
    for (QAction *option : {w.menu->mnuOptionsDisableEnterKeyDing, w.menu->mnuOptionsDisableAutoInsert,
                            w.menu->mnuOptionsDisableWindowFlash, w.menu->mnuOptionsChangeQRZLogin})
        option->setChecked(true);

    w.Form_Load();

    for (QAction *option : {w.menu->mnuOptionsDisableEnterKeyDing, w.menu->mnuOptionsDisableAutoInsert,
                            w.menu->mnuOptionsDisableWindowFlash, w.menu->mnuOptionsChangeQRZLogin})
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    for (const char *key : {"Disable_AI", "Disable_EnterKeyDing", "Disable_WindowFlash"})
        QCOMPARE(stored(home, QLatin1String(key)), QStringLiteral("False"));
}

void OptionsMenuTest::restoreSetsMarksFromStoredValues()
{
    TestHome home;
    home.settings.WriteSetting(Options, QStringLiteral("Disable_AI"), QStringLiteral("True"));
    // The lower-case "false" unchecks the Enter-key option, which was checked just before the
    // restore.
    home.settings.WriteSetting(Options, QStringLiteral("Disable_EnterKeyDing"), QStringLiteral("false"));
    home.settings.WriteSetting(Options, QStringLiteral("Disable_WindowFlash"), QStringLiteral("yes"));
    frmMain w(home.services());
    w.menu->mnuOptionsDisableEnterKeyDing->setChecked(true);

    w.restoreOptions();

    QVERIFY(w.menu->mnuOptionsDisableAutoInsert->isChecked());
    QVERIFY(!w.menu->mnuOptionsDisableEnterKeyDing->isChecked());
    // A value edited outside the program that is not a truth value reads as unchecked
    // and is left as it is.
    QVERIFY(!w.menu->mnuOptionsDisableWindowFlash->isChecked());
    QCOMPARE(stored(home, QStringLiteral("Disable_WindowFlash")), QStringLiteral("yes"));
    // Restoring writes nothing back: "false" is not rewritten as "False".
    QCOMPARE(stored(home, QStringLiteral("Disable_EnterKeyDing")), QStringLiteral("false"));
}

void OptionsMenuTest::storedDisableAutoInsertKeepsNetControlOut_data()
{
    QTest::addColumn<QString>("disableAI");
    QTest::addColumn<QStringList>("stations");
    QTest::newRow("stored True") << "True" << QStringList{};
    // With auto insert allowed, the net control call, which is a member, is listed as " K5ABC JOE
    // MOBILE", with a leading space.
    QTest::newRow("stored False") << "False" << QStringList{" K5ABC JOE MOBILE"};
}

void OptionsMenuTest::storedDisableAutoInsertKeepsNetControlOut()
{
    QFETCH(QString, disableAI);
    QFETCH(QStringList, stations);
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    home.settings.WriteSetting(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
    home.settings.WriteSetting(Options, QStringLiteral("Disable_AI"), disableAI);
    NetIdentity identity;
    identity.NetCtlName = QStringLiteral("JOE");
    identity.NetCtlCall = QStringLiteral("K5ABC");
    frmMain w(home.services(), StartupValues(), identity);

    // Without the stored marker the options would not be restored.
    w.Form_Load();   // restores the options: the program has run before

    QStringList lines;
    for (int i = 0; i < w.lst1->count(); ++i)
        lines.append(w.lst1->item(i)->text());
    QCOMPARE(lines, stations);
    // The entry did not run at all: no refusal, no sound.
    QCOMPARE(w.lblStatus->text(), QString());
    QCOMPARE(home.sounds.played, QStringList{});
}

void OptionsMenuTest::changeQrzLoginDoesNothing()
{
    TestHome home;
    frmMain w(home.services());
    QAction *qrz = w.menu->mnuOptionsChangeQRZLogin;
    // A disabled QAction ignores trigger, so the mark stays off and nothing is stored.
    QVERIFY(!qrz->isEnabled());
    qrz->trigger();
    QVERIFY(!qrz->isChecked());
    QFile ini(home.settings.filePath());
    // No settings file exists, so neither building the window nor the trigger wrote any setting.
    QVERIFY(!ini.exists());
}

void OptionsMenuTest::enterKeyBeep_data()
{
    QTest::addColumn<bool>("disableDing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sounds");
    // An accepted member beeps; an empty entry is refused with ding.wav followed by the beep.
    // Turning the ding option off silences only the beep, while the refusal's ding.wav still
    // plays.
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
    frmMain w(home.services());
    // Auto insert is off before load, so loading adds no entry to the list.
    w.menu->mnuOptionsDisableAutoInsert->setChecked(true);
    w.Form_Load();
    // Triggered after Form_Load, so nothing that loading does to the options can undo it.
    if (disableDing)
        w.menu->mnuOptionsDisableEnterKeyDing->trigger();

    QTest::keyClicks(w.TxtChkin, typed);
    QCOMPARE(home.sounds.played, QStringList{});   // typing the call is silent
    QTest::keyClick(w.TxtChkin, Qt::Key_Return);

    QCOMPARE(home.sounds.played, sounds);
    // The box is cleared after Enter, whether the entry was taken or refused.
    QCOMPARE(w.TxtChkin->text(), QString());
}
