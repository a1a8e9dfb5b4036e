/*
 * Drives RadioSettingsDialog as a user would. ShownDialog builds a RadioService, the dialog over
 * it and the DialogParts lookup, then shows the dialog and waits for it to become active. Tests
 * type with QTest, click OK and check result(), settings() and outcome(). A refused entry keeps
 * the dialog open, is reported in outcome() and puts focus back on the field. "Read now" runs
 * against a RigctldServer and reports through readDone.
 */
#include "RadioSettingsDialogTest.h"

#include "TestHome.h"
#include "rig/RadioService.h"
#include "rig/RadioSettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int answerWithinMs = 10000;

RigSettings settings(qint64 hz, const QString &mode, bool fromRadio, const QString &host, int port)
{
    RigSettings made;
    made.frequencyHz = hz;
    made.mode = mode;
    made.fromRadio = fromRadio;
    made.host = host;
    made.port = port;
    return made;
}

// The dialog's fields, found as a test or a screen reader finds them.
class DialogParts
{
public:
    // Finds each field by its object name; ok is the OK button of the dialog's button box.
    explicit DialogParts(QDialog &dialog)
        : frequency(dialog.findChild<QLineEdit *>("frequencyBox")),
          mode(dialog.findChild<QComboBox *>("modeBox")),
          fromRadio(dialog.findChild<QCheckBox *>("fromRadioBox")),
          host(dialog.findChild<QLineEdit *>("hostBox")),
          port(dialog.findChild<QSpinBox *>("portBox")),
          read(dialog.findChild<QPushButton *>("readButton")),
          ok(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
    {
    }

    // Focuses the box, selects all and deletes before typing, so the text replaces what the field
    // holds instead of adding to it. It works on the spin box as well as on the line edits.
    static void retype(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QLineEdit *frequency;
    QComboBox *mode;
    QCheckBox *fromRadio;
    QLineEdit *host;
    QSpinBox *port;
    QPushButton *read;
    QPushButton *ok;
};

struct ShownDialog
{
    // Members are built in declaration order: radio before the dialog that takes it, and the
    // dialog before the parts that search it.
    explicit ShownDialog(const RigSettings &current) : dialog(current, radio), parts(dialog)
    {
        dialog.show();
        // active stays false if the window never became active; tests that check keyboard focus
        // verify it first.
        active = QTest::qWaitForWindowActive(&dialog);
    }

    RadioService radio{RigSettings()};   // reads only when asked
    RadioSettingsDialog dialog;
    DialogParts parts;
    bool active = false;
};

} // namespace

void RadioSettingsDialogTest::typedSettingsComeBackAndAreStored()
{
    TestHome home;
    ShownDialog shown(settings(3'940'000, "LSB", false, "localhost", 4532));
    DialogParts &parts = shown.parts;
    // 3,940,000 Hz shows as "3.940 MHz". Host and Read are disabled while the settings are not
    // read from the radio.
    QCOMPARE(parts.frequency->text(), QStringLiteral("3.940 MHz"));
    QCOMPARE(parts.mode->currentText(), QStringLiteral("LSB"));
    QVERIFY(!parts.host->isEnabled());
    QVERIFY(!parts.read->isEnabled());

    // Typed as with the program's Caps Lock on, and in small letters.
    DialogParts::retype(parts.frequency, QStringLiteral("146.52 MHZ"));
    DialogParts::retype(parts.mode->lineEdit(), QStringLiteral("olivia"));
    QTest::mouseClick(parts.fromRadio, Qt::LeftButton);
    QVERIFY(parts.host->isEnabled());
    DialogParts::retype(parts.host, QStringLiteral("SHACK-PC"));
    DialogParts::retype(parts.port, QStringLiteral("4600"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);

    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    const RigSettings chosen = shown.dialog.settings();
    // "146.52 MHZ" is read as 146,520,000 Hz, and "olivia" is stored in capitals.
    QCOMPARE(chosen, settings(146'520'000, "OLIVIA", true, "SHACK-PC", 4600));
    chosen.write(home.settings);
    // Writing to the test home's settings and reading them back gives the same RigSettings.
    QCOMPARE(RigSettings::read(home.settings), chosen);
}

void RadioSettingsDialogTest::unchangedDialogGivesTheSettingsBack()
{
    // An IPv6 host and a non-default port, so any field not carried through would show.
    const RigSettings current = settings(7'074'500, "PKT", true, "::1", 4533);
    ShownDialog shown(current);
    QTest::mouseClick(shown.parts.ok, Qt::LeftButton);
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shown.dialog.settings(), current);
}

void RadioSettingsDialogTest::badFrequencyIsRefusedNamingTheField_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("words") << "eighty";
    QTest::newRow("comma") << "3,940";
    QTest::newRow("zero") << "0";
    QTest::newRow("above every band") << "9000 GHz";
}

void RadioSettingsDialogTest::badFrequencyIsRefusedNamingTheField()
{
    QFETCH(QString, typed);
    ShownDialog shown(settings(3'940'000, "LSB", false, "localhost", 4532));
    QVERIFY(shown.active);
    DialogParts::retype(shown.parts.frequency, typed);
    // Focus is moved away first, so the check below shows that the dialog puts it back on the
    // frequency.
    shown.parts.mode->setFocus();
    QTest::mouseClick(shown.parts.ok, Qt::LeftButton);

    QVERIFY(shown.dialog.isVisible());
    // Still Rejected and still visible: a refused OK does not close the dialog.
    QCOMPARE(shown.dialog.result(), int(QDialog::Rejected));
    // The message quotes the typed text after the word frequency.
    QVERIFY2(shown.dialog.outcome().contains(QStringLiteral("frequency \"%1\"").arg(typed)), qPrintable(shown.dialog.outcome()));
    QCOMPARE(QApplication::focusWidget(), shown.parts.frequency);

    // Mended, it is taken.
    DialogParts::retype(shown.parts.frequency, QStringLiteral("3940 kHz"));
    QTest::mouseClick(shown.parts.ok, Qt::LeftButton);
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shown.dialog.settings().frequencyHz, qint64(3'940'000));
}

void RadioSettingsDialogTest::emptyHostIsRefusedWhenReadingTheRadio()
{
    ShownDialog shown(settings(3'940'000, "LSB", true, "localhost", 4532));
    QVERIFY(shown.active);
    // Typing an empty string clears the host field.
    DialogParts::retype(shown.parts.host, QString());
    QTest::mouseClick(shown.parts.ok, Qt::LeftButton);
    QVERIFY(shown.dialog.isVisible());
    QVERIFY2(shown.dialog.outcome().contains(QStringLiteral("host")), qPrintable(shown.dialog.outcome()));
    QCOMPARE(QApplication::focusWidget(), shown.parts.host);

    // Not reading the radio, the host does not matter.
    QTest::mouseClick(shown.parts.fromRadio, Qt::LeftButton);
    QTest::mouseClick(shown.parts.ok, Qt::LeftButton);
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
}

void RadioSettingsDialogTest::readNowTellsTheRadiosReading()
{
    if (!RigctldServer::isInstalled())
        QSKIP("rigctld is not installed (Debian package libhamlib-utils): run scripts/install-deps test");
    RigctldServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(server.tune(14'250'000, QStringLiteral("USB")), qPrintable(server.errorString()));
    // The saved settings name another port: "Read now" reads the one shown.
    ShownDialog shown(settings(3'940'000, "LSB", true, "localhost", server.port() == 4532 ? 4533 : 4532));
    QSignalSpy done(&shown.dialog, &RadioSettingsDialog::readDone);
    DialogParts::retype(shown.parts.host, server.host());
    DialogParts::retype(shown.parts.port, QString::number(server.port()));

    QTest::mouseClick(shown.parts.read, Qt::LeftButton);
    // isReading is true right after the click, so the read does not block the dialog.
    QVERIFY(shown.dialog.isReading());
    QVERIFY(done.wait(answerWithinMs));
    // readDone carries true for an answered read.
    QCOMPARE(done.first().at(0).toBool(), true);
    // The reading is shown with its band: 14,250,000 Hz is on 20m.
    QCOMPARE(shown.dialog.outcome(), QStringLiteral("The radio is on 14.250 MHz (20m), USB."));
    // What the radio tells is shown, not put in place of the settings' own values.
    QCOMPARE(shown.parts.frequency->text(), QStringLiteral("3.940 MHz"));
}

void RadioSettingsDialogTest::readNowTellsWhyTheRadioIsSilent()
{
    // Never started, so nothing answers at its address.
    RigctldServer nobody;
    ShownDialog shown(settings(3'940'000, "LSB", true, nobody.host(), nobody.port()));
    QSignalSpy done(&shown.dialog, &RadioSettingsDialog::readDone);

    QTest::mouseClick(shown.parts.read, Qt::LeftButton);
    QVERIFY(done.wait(answerWithinMs));
    // false for an unanswered read, and the outcome names the address.
    QCOMPARE(done.first().at(0).toBool(), false);
    const QString address = QStringLiteral("%1:%2").arg(nobody.host()).arg(nobody.port());
    QVERIFY2(shown.dialog.outcome().contains(address), qPrintable(shown.dialog.outcome()));
}
