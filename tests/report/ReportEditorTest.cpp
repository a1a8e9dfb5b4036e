/*
 * Drives ReportEditorDialog through its named child widgets by way of Editor, which owns a
 * TestHome and builds the dialog over that home's settings and its recording dialogs. Each test
 * seeds the NewMember and Report sections, reopens the dialog, then clicks and types as an
 * operator would. It then compares the listed entries, the enabled buttons, and what the store
 * holds. Refusals are seen through home.dialogs.asked, which collects each message the dialog
 * shows.
 */
#include "ReportEditorTest.h"

#include "TestHome.h"
#include "report/ReportEditorDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString Report = QStringLiteral("Report");
const QString NewMember = QStringLiteral("NewMember");

// The report editor over the test's store, driven through its controls.
class Editor
{
public:
    // Entries are written by position, and an empty string leaves its key absent; for example, {"
    // A", "", " B"} writes keys "0" and "2", leaving a gap at "1".
    explicit Editor(const QStringList &storedEntries = {})
    {
        for (qsizetype key = 0; key < storedEntries.size(); ++key) {
            if (!storedEntries.at(key).isEmpty())
                home.settings.writeSetting(NewMember, QString::number(key), storedEntries.at(key));
        }
        reopen();
    }

    void reopen()
    {
        // Assigning a new pointer destroys the previous dialog. The new one reads the store as it
        // is now, so seeding has to come before this call.
        dialog = std::make_unique<ReportEditorDialog>(home.settings, home.dialogs);
        dialog->show();
    }

    // Looks a control up by object name; the result is nullptr when no child has that name.
    template <typename T>
    T *child(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // keyClicks types at the cursor without clearing the box, so tests clear a box first when they
    // want only their own text in it.
    void type(const char *box, const QString &text) const { QTest::keyClicks(child<QLineEdit>(box), text); }

    QListWidget *list() const { return child<QListWidget>("lstNewMember"); }
    QStringList entries() const
    {
        QStringList all;
        for (int row = 0; row < list()->count(); ++row)
            all.append(list()->item(row)->text());
        return all;
    }
    void select(int row) const
    {
        QListWidget *l = list();
        // Clicks the centre of the item's rectangle on the viewport, so the selection changes the
        // way an operator's click would change it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    // Keys "0" to "14" of the new-member section, empty for a free or absent key.
    QStringList stored() const
    {
        QStringList all;
        for (int key = 0; key < ReportEditorDialog::MaxNewMembers; ++key)
            all.append(home.settings.readSetting(NewMember, QString::number(key)));
        // Only trailing empty keys are dropped; a gap inside stays as "", so a deletion that
        // leaves key "1" free shows in the middle of the list.
        while (!all.isEmpty() && all.constLast().isEmpty())
            all.removeLast();
        return all;
    }
    QStringList enabled() const
    {
        QStringList names;
        // The names are checked in a fixed order, so a result can be compared with a literal list.
        for (const char *name : {"cmdAdd", "cmdEdit", "cmdDelete", "CmdSave", "cmdExit"}) {
            if (button(name)->isEnabled())
                names.append(QLatin1String(name));
        }
        return names;
    }

    TestHome home;
    // Declared after home, so the dialog is destroyed first, while the settings and dialogs it was
    // built over still exist.
    std::unique_ptr<ReportEditorDialog> dialog;
};

const QStringList Three = {" JOHN K5XYZ", " MARY W5ABC", " BOB N5AAA"};

} // namespace

void ReportEditorTest::opensFromTheStore_data()
{
    QTest::addColumn<QStringList>("figures");   // sessions, check-ins, traffic as stored ("" = absent)
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no keys") << QStringList{"", "", ""} << QStringList{"0", "0", "0"};
    QTest::newRow("the month so far") << QStringList{"4", "37", "7"} << QStringList{"4", "37", "7"};
    // "twelve" reads as 0, "12.5 nets" shows its leading 12, and 40000 is shown whole.
    QTest::newRow("words and fractions") << QStringList{"twelve", "12.5 nets", "40000"} << QStringList{"0", "12", "40000"};
}

void ReportEditorTest::opensFromTheStore()
{
    QFETCH(QStringList, figures);
    QFETCH(QStringList, shown);

    // Key "2" is left free, so the list shows the other three in order.
    Editor editor({" JOHN K5XYZ", " MARY W5ABC", "", " BOB N5AAA"});
    const QStringList keys = {"Sessions", "Checkins", "Traffic"};
    for (int i = 0; i < 3; ++i) {
        if (!figures[i].isEmpty())
            editor.home.settings.writeSetting(Report, keys[i], figures[i]);
    }
    editor.reopen();

    QCOMPARE(editor.dialog->windowTitle(), QStringLiteral("Report Editor"));
    QCOMPARE((QStringList{editor.child<QLineEdit>("txtSessions")->text(), editor.child<QLineEdit>("txtCheckins")->text(),
                          editor.child<QLineEdit>("txtTraffic")->text()}),
             shown);
    QCOMPARE(editor.entries(), Three);   // the free key is skipped
    // Nothing is typed or selected yet, so only Exit can be pressed.
    QCOMPARE(editor.enabled(), QStringList{"cmdExit"});
    QVERIFY(!editor.button("cmdMove")->isVisible());
    QCOMPARE(editor.child<QLabel>("Label1")->text(), QStringLiteral("ADD NEW MEMBERS"));
}

void ReportEditorTest::addThenSave()
{
    Editor editor;
    editor.type("txtAdd", QStringLiteral("JOHN K5XYZ"));
    // Typing into the add box enables both Add and Save.
    QCOMPARE(editor.enabled(), (QStringList{"cmdAdd", "CmdSave", "cmdExit"}));

    editor.click("cmdAdd");
    QCOMPARE(editor.entries(), QStringList{" JOHN K5XYZ"});
    QVERIFY(editor.child<QLineEdit>("txtAdd")->text().isEmpty());
    // An empty box adds nothing.
    QCOMPARE(editor.enabled(), (QStringList{"CmdSave", "cmdExit"}));

    editor.child<QLineEdit>("txtSessions")->clear();
    editor.type("txtSessions", QStringLiteral("12"));
    editor.click("CmdSave");

    QCOMPARE(editor.stored(), QStringList{" JOHN K5XYZ"});
    QCOMPARE(editor.home.settings.readSetting(Report, QStringLiteral("Sessions")), QStringLiteral("12"));
    // Check-ins was never stored; its box showed 0, and Save writes that 0.
    QCOMPARE(editor.home.settings.readSetting(Report, QStringLiteral("Checkins")), QStringLiteral("0"));
    QCOMPARE(editor.enabled(), QStringList{"cmdExit"});
}

void ReportEditorTest::figuresAreWholeNumbersInBounds_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");   // empty when the save is refused
    QTest::addColumn<QString>("field");    // named in the refusal

    // Rows with an empty stored value must be refused with a message that names the field; the
    // rest must be stored as trimmed whole numbers.
    QTest::newRow("negative") << "txtSessions" << "-5" << "" << "SESSIONS CALLED";
    QTest::newRow("a word") << "txtCheckins" << "twelve" << "" << "TOTAL CHECKINS";
    QTest::newRow("twenty digits") << "txtTraffic" << "99999999999999999999" << "" << "TRAFFIC COUNT";
    QTest::newRow("past the bound") << "txtTraffic" << "1000000000000001" << "" << "TRAFFIC COUNT";
    QTest::newRow("a fraction") << "txtSessions" << "4.5" << "" << "SESSIONS CALLED";
    QTest::newRow("empty") << "txtCheckins" << "" << "" << "TOTAL CHECKINS";
    QTest::newRow("digits then words") << "txtCheckins" << "12 nets" << "" << "TOTAL CHECKINS";
    QTest::newRow("zero") << "txtSessions" << "0" << "0" << "";
    QTest::newRow("spaces around") << "txtCheckins" << " 37 " << "37" << "";
    QTest::newRow("leading zeros") << "txtTraffic" << "007" << "7" << "";
    // 1000000000000000 is the largest figure accepted; the "past the bound" row, one more, is
    // refused.
    QTest::newRow("the bound") << "txtTraffic" << "1000000000000000" << "1000000000000000" << "";
}

void ReportEditorTest::figuresAreWholeNumbersInBounds()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, field);

    Editor editor;
    // Each figure is seeded as "3", so a refused save can be seen to leave all three untouched.
    for (const char *key : {"Sessions", "Checkins", "Traffic"})
        editor.home.settings.writeSetting(Report, QLatin1String(key), QStringLiteral("3"));
    editor.reopen();
    editor.child<QLineEdit>(qPrintable(box))->clear();
    // Typed as the operator would, so that an emptied box also enables SAVE CHANGES.
    editor.type(qPrintable(box), typed + QLatin1Char('x'));
    QTest::keyClick(editor.child<QLineEdit>(qPrintable(box)), Qt::Key_Backspace);
    editor.click("CmdSave");

    const QString key = box == "txtSessions" ? "Sessions" : box == "txtCheckins" ? "Checkins" : "Traffic";
    if (stored.isEmpty()) {
        QCOMPARE(editor.home.dialogs.asked.size(), 1);
        QCOMPARE(editor.home.dialogs.asked.constFirst().text, ReportEditorDialog::badFigureMessage(field));
        QVERIFY(editor.home.dialogs.asked.constFirst().text.startsWith(field));
        // Nothing of a refused save is stored, and the bad figure waits to be corrected.
        for (const char *k : {"Sessions", "Checkins", "Traffic"})
            QCOMPARE(editor.home.settings.readSetting(Report, QLatin1String(k)), QStringLiteral("3"));
        // After a refusal, focus goes back to the bad box and Save stays enabled, so the operator
        // can correct the figure and save again.
        QCOMPARE(editor.dialog->focusWidget(), editor.child<QLineEdit>(qPrintable(box)));
        QVERIFY(editor.button("CmdSave")->isEnabled());
    } else {
        QVERIFY(editor.home.dialogs.asked.isEmpty());
        QCOMPARE(editor.home.settings.readSetting(Report, key), stored);
    }
}

void ReportEditorTest::editAndPutBack()
{
    Editor editor(Three);
    editor.select(1);
    QCOMPARE(editor.enabled(), (QStringList{"cmdEdit", "cmdDelete", "CmdSave", "cmdExit"}));

    editor.click("cmdEdit");
    QCOMPARE(editor.child<QLabel>("Label1")->text(), QStringLiteral("EDIT NEW MEMBER"));
    QCOMPARE(editor.child<QLineEdit>("txtAdd")->text(), QStringLiteral(" MARY W5ABC"));
    QVERIFY(!editor.button("cmdMove")->isVisible());

    // The text is typed after what is already in the box, which gives " MARY W5ABC AUSTIN".
    editor.type("txtAdd", QStringLiteral(" AUSTIN"));
    // Put-back appears only once the edited text has changed, and Add stays disabled while an edit
    // is open.
    QVERIFY(editor.button("cmdMove")->isVisible());
    QVERIFY(!editor.button("cmdAdd")->isEnabled());

    editor.click("cmdMove");
    QCOMPARE(editor.entries(), (QStringList{" JOHN K5XYZ", " MARY W5ABC AUSTIN", " BOB N5AAA"}));
    QCOMPARE(editor.child<QLabel>("Label1")->text(), QStringLiteral("ADD NEW MEMBER"));
    QVERIFY(editor.child<QLineEdit>("txtAdd")->text().isEmpty());
    QVERIFY(!editor.button("cmdMove")->isVisible());
    QVERIFY(!editor.button("cmdEdit")->isEnabled());
    QVERIFY(!editor.button("cmdAdd")->isEnabled());

    // Typing adds again.
    editor.type("txtAdd", QStringLiteral("ANN KD5QQ"));
    QVERIFY(editor.button("cmdAdd")->isEnabled());
    QVERIFY(!editor.button("cmdMove")->isVisible());

    editor.click("CmdSave");
    QCOMPARE(editor.stored(), (QStringList{" JOHN K5XYZ", " MARY W5ABC AUSTIN", " BOB N5AAA"}));
}

void ReportEditorTest::putBackReplacesTheEditedEntry()
{
    Editor editor(Three);
    editor.select(0);
    editor.click("cmdEdit");
    editor.type("txtAdd", QStringLiteral("X"));
    // Put-back still replaces the entry that was opened for editing, row 0, not the newly selected
    // row 2.
    editor.select(2);   // the selection moves while the edit is open

    editor.click("cmdMove");

    QCOMPARE(editor.entries(), (QStringList{" JOHN K5XYZX", " MARY W5ABC", " BOB N5AAA"}));
}

void ReportEditorTest::deleteClearsTheStoreAtOnce()
{
    Editor editor(Three);
    editor.select(1);

    editor.click("cmdDelete");

    QCOMPARE(editor.entries(), (QStringList{" JOHN K5XYZ", " BOB N5AAA"}));
    // The delete reaches the store at once, clearing key "1" without moving later keys down, so
    // there is nothing left for Save to do.
    QCOMPARE(editor.stored(), (QStringList{" JOHN K5XYZ", "", " BOB N5AAA"}));
    QVERIFY(!editor.button("CmdSave")->isEnabled());

    // Left with EXIT, the delete stays; the next opening lists what is left.
    editor.click("cmdExit");
    QVERIFY(!editor.dialog->isVisible());
    editor.reopen();
    QCOMPARE(editor.entries(), (QStringList{" JOHN K5XYZ", " BOB N5AAA"}));
}

void ReportEditorTest::deleteAnUnsavedEntry()
{
    Editor editor(Three);
    editor.type("txtAdd", QStringLiteral("ANN KD5QQ"));
    editor.click("cmdAdd");
    // Row 3 is the entry just added, which the store has not yet seen.
    editor.select(3);

    editor.click("cmdDelete");

    QCOMPARE(editor.entries(), Three);
    // The store never held the deleted entry, so it still matches the three seeded keys.
    QCOMPARE(editor.stored(), Three);
}

void ReportEditorTest::saveKeepsTheStoreEqualToTheList()
{
    Editor editor({" A", " B", " C", " D", " E"});
    editor.select(0);
    editor.click("cmdDelete");
    editor.select(1);   // " C"
    editor.click("cmdDelete");
    editor.type("txtAdd", QStringLiteral("F"));
    editor.click("cmdAdd");

    editor.click("CmdSave");

    // Save writes the list into keys from "0" upward with no gaps: B, D, E and F fill keys "0" to
    // "3".
    QCOMPARE(editor.stored(), (QStringList{" B", " D", " E", " F"}));
    // Each key past the saved entries is cleared, up to MaxNewMembers.
    for (int key = 4; key < ReportEditorDialog::MaxNewMembers; ++key)
        QVERIFY(editor.home.settings.readSetting(NewMember, QString::number(key)).isEmpty());
    editor.reopen();
    QCOMPARE(editor.entries(), (QStringList{" B", " D", " E", " F"}));
}

void ReportEditorTest::sixteenthEntryRefused()
{
    QStringList fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen.append(QStringLiteral(" MEMBER %1").arg(i));
    // Fifteen seeded entries, which the dialog treats as a full list.
    Editor editor(fifteen);
    QCOMPARE(editor.entries(), fifteen);

    editor.type("txtAdd", QStringLiteral("ONE TOO MANY"));
    editor.click("cmdAdd");

    QCOMPARE(editor.entries(), fifteen);
    QCOMPARE(editor.home.dialogs.asked.size(), 1);
    QCOMPARE(editor.home.dialogs.asked.first().text, ReportEditorDialog::fullListMessage());
    // The refused text stays in the box instead of being lost.
    QCOMPARE(editor.child<QLineEdit>("txtAdd")->text(), QStringLiteral("ONE TOO MANY"));
    editor.click("CmdSave");
    // Saving a full list stores the same fifteen entries, with the refused one not among them.
    QCOMPARE(editor.stored(), fifteen);
}
