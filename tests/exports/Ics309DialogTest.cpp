/*
 * Drives the ICS 309 header dialog through Ics309Dialog::ask, which returns a header on accept and
 * nothing on cancel. Each test registers a whenShown callback before it calls ask, and that
 * callback reads or retypes the named line edits and then accepts, presses Return or presses
 * Escape. A TestHome supplies the dialog service, the settings store and the keyboard locks, so
 * settings written by one ask are seen by the next one in the same test. The checks cover the
 * defaults offered, what is remembered under the ICS309 section, and how Caps Lock is handled.
 */
#include "Ics309DialogTest.h"

#include "ExportNets.h"
#include "ModalDialog.h"
#include "TestHome.h"
#include "exports/Ics309Dialog.h"
#include "platform/OperatorCapsLockDialogs.h"

#include <QLineEdit>

using ExportNets::local;

namespace {

// Passed to ask as the net's name; it is offered as the position and starts the default incident
// name.
const QString NetName = QStringLiteral("DORVA Net");
// Settings group that ask reads and writes; the tests inspect it to see what was remembered.
const QString Section = QStringLiteral("ICS309");

// Reads a line edit by object name, so the names used here must match those the dialog gives its
// fields.
QString box(const Ics309Dialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name))->text();
}

// Selecting all first makes the typed keys replace the old text instead of appending to it. Typing
// key by key goes through the same input handling as an operator's keystrokes.
void retype(Ics309Dialog &dialog, const char *name, const QString &text)
{
    QLineEdit *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The fields the dialog offers, in its order.
QStringList offered(const Ics309Dialog &dialog)
{
    QStringList texts;
    for (const char *name : {"incidentBox", "positionBox", "operatorNameBox", "operatorCallBox", "preparedNameBox",
                             "preparedCallBox"})
        texts << box(dialog, name);
    return texts;
}

} // namespace

void Ics309DialogTest::enterAcceptsTheDefaults()
{
    TestHome home;
    HistoryNet net = ExportNets::dorvaNet();
    net.endedAt = QDateTime();   // still running: the period runs to now
    // The callback runs while the dialog is shown, so it checks the defaults ask filled in before
    // anything is edited.
    whenShown<Ics309Dialog>([](Ics309Dialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ICS 309 Communications Log"));
        QCOMPARE(offered(dialog), (QStringList{QStringLiteral("DORVA Net 2026-12-13"), NetName, QStringLiteral("Bob"),
                                               QStringLiteral("K5ABC"), QStringLiteral("Bob"), QStringLiteral("K5ABC")}));
        // Return in a line edit is expected to accept the dialog with every offered value
        // unedited.
        QTest::keyClick(dialog.findChild<QLineEdit *>(QStringLiteral("incidentBox")), Qt::Key_Return);
    });

    // The last argument is the moment of export. With endedAt cleared it becomes both periodTo and
    // preparedAt, as the expected header shows.
    const std::optional<Ics309Header> header =
        Ics309Dialog::ask(nullptr, home.dialogs, home.settings, net, NetName, local(19, 50));

    QVERIFY(header);
    Ics309Header expected;
    expected.incidentName = QStringLiteral("DORVA Net 2026-12-13");
    expected.periodFrom = local(19, 0);
    expected.periodTo = local(19, 50);
    expected.netNameOrPosition = NetName;
    expected.operatorName = QStringLiteral("Bob");
    expected.operatorCall = QStringLiteral("K5ABC");
    expected.preparedByName = QStringLiteral("Bob");
    expected.preparedByCall = QStringLiteral("K5ABC");
    expected.preparedAt = local(19, 50);
    QCOMPARE(*header, expected);
    // Defaults are not remembered: next week's net gets next week's.
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("IncidentName")), QString());
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("OperatorCall")), QString());
}

void Ics309DialogTest::answersAreOfferedNextTime()
{
    TestHome home;
    whenShown<Ics309Dialog>([](Ics309Dialog &dialog) {
        retype(dialog, "incidentBox", QStringLiteral("Winter Storm Ursula"));
        retype(dialog, "preparedNameBox", QStringLiteral("Ann"));
        // Typed in lower case on purpose; the check on preparedByCall expects it back upper-cased.
        retype(dialog, "preparedCallBox", QStringLiteral("n0call"));
        dialog.accept();
    });
    const std::optional<Ics309Header> first =
        Ics309Dialog::ask(nullptr, home.dialogs, home.settings, ExportNets::dorvaNet(), NetName, local(20, 0));
    QVERIFY(first);
    QCOMPARE(first->incidentName, QStringLiteral("Winter Storm Ursula"));
    QCOMPARE(first->preparedByCall, QStringLiteral("N0CALL"));
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("IncidentName")), QStringLiteral("Winter Storm Ursula"));

    // A week later, with another net control: the answers come back, the defaults follow the net.
    HistoryNet nextWeek = ExportNets::dorvaNet();
    // Day 20 moves the default incident to "DORVA Net 2026-12-20", yet the incident remembered
    // from the first run is what gets offered.
    nextWeek.startedAt = local(19, 0, 20);
    nextWeek.netControlCall = QStringLiteral("W5NC");
    nextWeek.netControlName = QStringLiteral("Cy");
    whenShown<Ics309Dialog>([](Ics309Dialog &dialog) {
        // Operator name and call follow the new net control, while the incident and prepared-by
        // fields come from the settings the first ask saved.
        QCOMPARE(offered(dialog), (QStringList{QStringLiteral("Winter Storm Ursula"), NetName, QStringLiteral("Cy"),
                                               QStringLiteral("W5NC"), QStringLiteral("Ann"), QStringLiteral("N0CALL")}));
        // Back to the default: forgotten.
        retype(dialog, "incidentBox", QStringLiteral("DORVA Net 2026-12-20"));
        dialog.accept();
    });
    const std::optional<Ics309Header> second =
        Ics309Dialog::ask(nullptr, home.dialogs, home.settings, nextWeek, NetName, local(20, 0, 20));
    QVERIFY(second);
    QCOMPARE(second->incidentName, QStringLiteral("DORVA Net 2026-12-20"));
    // Typing exactly the default counts as taking the default, so the stored incident is removed
    // while the prepared-by name stays stored.
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("IncidentName")), QString());
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("PreparedByName")), QStringLiteral("Ann"));
}

void Ics309DialogTest::cancelAnswersNothing()
{
    TestHome home;
    whenShown<Ics309Dialog>([](Ics309Dialog &dialog) {
        retype(dialog, "incidentBox", QStringLiteral("Never kept"));
        // Escape comes after an edit, to show that an edit made before a cancel is not saved.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!Ics309Dialog::ask(nullptr, home.dialogs, home.settings, ExportNets::dorvaNet(), NetName, local(20, 0)));
    QCOMPARE(home.settings.readSetting(Section, QStringLiteral("IncidentName")), QString());
}

void Ics309DialogTest::operatorsOwnCapsLock()
{
    TestHome home;
    // The operator keeps Caps Lock off; the program turns it on for calls.
    OperatorCapsLockDialogs dialogs(home.dialogs, home.locks);
    // Caps Lock is on before the dialog opens. The wrapper must show the dialog with it off and
    // turn it back on afterwards, which the two checks after ask prove.
    setCapsLock(home.locks, true);
    // Starts true so the test also fails if the callback never runs.
    bool capsWhileShown = true;
    whenShown<Ics309Dialog>([&home, &capsWhileShown](Ics309Dialog &dialog) {
        capsWhileShown = home.locks.isOn(KeyboardLocks::Lock::CapsLock);
        dialog.accept();
    });
    // ask gets the wrapper rather than home.dialogs, so the Caps Lock handling wraps this dialog.
    QVERIFY(Ics309Dialog::ask(nullptr, dialogs, home.settings, ExportNets::dorvaNet(), NetName, local(20, 0)));
    QVERIFY(!capsWhileShown);
    QVERIFY(home.locks.isOn(KeyboardLocks::Lock::CapsLock));
}
