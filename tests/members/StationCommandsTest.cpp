/*
 * Tests the station-line commands Delete, Edit and Change Call against a shared six-member club
 * file. Each test builds an EditorNet from Club, checks stations in, selects a line and triggers a
 * menu action or clicks the editor panel. It then compares the member file bytes, the station
 * lines, the figures, the status text and the recorded dialogs and sounds. Deletions clear a
 * record to 46 spaces, and later adds reuse the freed record. Queued dialog answers must be
 * appended before the action that asks.
 */
#include "StationCommandsTest.h"

#include "EditorNet.h"
#include "app/MainMenu.h"
#include "app/NetInfoPanel.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorPanel.h"
#include "members/StationLineParts.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace MainWindowParts;

namespace {

// Six members plus a one-field "**EOF*" row. The row index plus one is the record number used by
// recordOf, replaced and net.home.record. W5AB has an empty name and QTH, but it still counts
// among the six members.
const QList<QStringList> Club = {
    {"K5ABC", "JOHN SMITH", "BILOXI"},
    {"W5ABC", "ANN", "AUSTIN"},
    {"KA5ABX", "BEN", "WACO"},
    {"N5XBC", "CAL", "DALLAS"},
    {"AB5X", "DOT", "ELGIN"},
    {"W5AB", "", ""},
    {"**EOF*"},
};

// Returns the 1-based record number of call in Club, or 0 when no row starts with it. For example,
// "KA5ABX" is at index 2, so it returns 3.
int recordOf(const QString &call)
{
    for (int i = 0; i < Club.size(); ++i) {
        // value(0) yields an empty string for an empty row, so cleared rows never match a real
        // call.
        if (Club[i].value(0) == call)
            return i + 1;
    }
    return 0;
}

// Returns a copy of records with the 1-based record n swapped for record. An empty list stands for
// a deleted record. n must lie within 1..records.size().
QList<QStringList> replaced(QList<QStringList> records, int n, const QStringList &record)
{
    records[n - 1] = record;
    return records;
}

// Selects line `position` and deletes it, answering Yes.
void deleteLine(EditorNet &net, int position)
{
    // Appends Yes before triggering, because the fake dialogs take their answers from this queue
    // when Delete asks.
    net.select(position);
    net.home.dialogs.answers.append(Dialogs::Button::Yes);
    net.window().menu().deleteMember->trigger();
}

// Snapshots the roster as one "call|name|qth" entry per slot from 1 to endIndex, followed by the
// member count. Two snapshots compare equal only if every slot and the count are unchanged.
QStringList rosterState(const Roster &roster)
{
    QStringList state;
    for (int n = 1; n <= roster.endIndex(); ++n)
        state.append(roster.slot(n).call + u'|' + roster.slot(n).name + u'|' + roster.slot(n).qth);
    state.append(QString::number(roster.memberCount()));
    return state;
}

} // namespace

void StationCommandsTest::deleteSecondOfFour()
{
    EditorNet net(Club);
    MainWindow &w = net.window();
    // Turning auto-insert off leaves the check-ins below as the only stations this test adds.
    net.setAutoInsert(false);
    net.checkIn({"K5ABC", "W5ABC", "KA5ABX", "N5XBC"});
    deleteLine(net, 2);

    // Deleting asks exactly one question. It defaults to Cancel, so a plain Enter keeps the
    // member.
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &asked = net.home.dialogs.asked[0];
    QCOMPARE(asked.title, QStringLiteral("DELETE RECORD"));
    QCOMPARE(asked.text, QStringLiteral("DELETE W5ABC ANN FROM THE DATABASE?"));
    QCOMPARE(asked.buttons, Dialogs::Buttons::YesNoCancel);
    QCOMPARE(asked.icon, Dialogs::Icon::Question);
    QCOMPARE(asked.defaultButton, Dialogs::Button::Cancel);

    // Record 2 (W5ABC) becomes an empty record, while the others keep their place. That is why the
    // member figure drops from 6 to 5 and no record is renumbered.
    QCOMPARE(net.home.memberBytes(), memberFile(replaced(Club, 2, {})));
    QCOMPARE(net.home.record(2), QByteArray(46, ' '));
    QCOMPARE(net.stations(), (QStringList{" K5ABC JOHN SMITH BILOXI", " KA5ABX BEN WACO", " N5XBC CAL DALLAS"}));
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("3"));
    QCOMPARE(membersFigure(w)->text(), QStringLiteral("5"));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nRECORD DELETED"));
    QCOMPARE(w.session().checkinOrder, (QList<int>{1, 3, 4}));

    net.select(2);
    w.menu().editMember->trigger();
    QCOMPARE(net.panel().callBox()->text(), QStringLiteral("KA5ABX"));

    // The freed record is the next add's; the deleted member is no longer known.
    net.addMember(QStringLiteral("K5NEW"), QStringLiteral("NED"), QStringLiteral("WACO"));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nK5NEW INSERTED"));
    // The add lands in record 2, the one the deletion freed, rather than after the last record.
    QCOMPARE(net.home.record(2), TestHome::recordBytes("K5NEW", "NED", "WACO"));
    net.checkIn({"W5ABC"});
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nW5ABC NOT FOUND"));
}

void StationCommandsTest::deleteAsksAboutTheLine_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::newRow("No") << Dialogs::Button::No;
    QTest::newRow("Cancel") << Dialogs::Button::Cancel;
}

void StationCommandsTest::deleteAsksAboutTheLine()
{
    // Both rows answer something other than Yes, and either answer must leave everything as it
    // was.
    QFETCH(Dialogs::Button, answer);
    EditorNet net(Club);
    MainWindow &w = net.window();
    net.checkIn({"W5ABC", "K5ABC"});
    net.select(2);
    w.menu().addMember->setEnabled(false);   // as the stations list's pop-up menu leaves it
    net.home.dialogs.answers.append(answer);
    w.menu().deleteMember->trigger();

    QCOMPARE(net.home.dialogs.asked.size(), 1);
    // Only the first word of the name appears: "JOHN SMITH" is asked about as "JOHN".
    QCOMPARE(net.home.dialogs.asked[0].text, QStringLiteral("DELETE K5ABC JOHN FROM THE DATABASE?"));
    QCOMPARE(net.home.memberBytes(), memberFile(Club));
    QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " K5ABC JOHN SMITH BILOXI"}));
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("2"));
    QCOMPARE(statusLabel(w)->text(), QString());
    // Whatever the answer, Delete re-enables Add.
    QVERIFY(w.menu().addMember->isEnabled());
}

void StationCommandsTest::linesAndMembersStayTogether_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::newRow("two deletes in a row")
        << QStringList{"in K5ABC", "in W5ABC", "in KA5ABX", "in N5XBC", "in AB5X", "del 2", "del 2"};
    QTest::newRow("check-ins between deletes")
        << QStringList{"in K5ABC", "in W5ABC", "in KA5ABX", "in N5XBC", "del 1", "in AB5X", "del 3", "in W5AB", "del 1"};
    // Deleting bottom-up first, then the top line, then checking in again tests that later lines
    // still map to their members.
    QTest::newRow("last line, then first")
        << QStringList{"in K5ABC", "in W5ABC", "in KA5ABX", "in N5XBC", "del 4", "del 3", "del 1", "in AB5X"};
}

void StationCommandsTest::linesAndMembersStayTogether()
{
    QFETCH(QStringList, script);
    EditorNet net(Club);
    net.setAutoInsert(false);
    MainWindow &w = net.window();
    QSet<QString> gone;
    for (const QString &step : script) {
        const QString argument = step.section(u' ', 1);
        if (step.startsWith(QLatin1String("in"))) {
            net.checkIn({argument});
        } else {
            // The call is read before deleting, because afterwards that position holds another
            // line.
            gone.insert(StationLineParts::of(net.stations().at(argument.toInt() - 1)).call);
            deleteLine(net, argument.toInt());
        }
        // After every step the shown check-in figure, the session count and the list's line count
        // must all agree.
        QCOMPARE(checkinsFigure(w)->text(), QString::number(stationsList(w)->count()));
        QCOMPARE(w.session().checkinCount(), stationsList(w)->count());
    }

    // Edit reaches the member of every line.
    for (int position = 1; position <= stationsList(w)->count(); ++position) {
        net.select(position);
        w.menu().editMember->trigger();
        QCOMPARE(net.panel().callBox()->text(), StationLineParts::of(net.stations().at(position - 1)).call);
    }
    // Delete too: each question names the line's member, and that member's record goes.
    while (stationsList(w)->count() > 0) {
        // Deletes from the top until the list is empty, so each remaining line is tested once.
        const QString call = StationLineParts::of(net.stations().first()).call;
        deleteLine(net, 1);
        // The question reads "DELETE <call> <name>...", so its second space-separated word must be
        // the line's call.
        QCOMPARE(net.home.dialogs.asked.last().text.section(u' ', 1, 1), call);
        QCOMPARE(net.home.record(recordOf(call)), QByteArray(46, ' '));
        gone.insert(call);
    }
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("0"));
    QList<QStringList> expected = Club;
    // gone is a set, so each deleted member clears its record exactly once. The expected member
    // count is then 6 minus the number of distinct deleted calls.
    for (const QString &call : std::as_const(gone))
        expected[recordOf(call) - 1] = {};
    QCOMPARE(net.home.memberBytes(), memberFile(expected));
    QCOMPARE(membersFigure(w)->text(), QString::number(6 - gone.size()));
}

void StationCommandsTest::changeCallSign()
{
    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"W5ABC", "K5ABC"});
    net.select(2);
    w.menu().changeCallSign->trigger();
    QVERIFY(net.editor().isChangingCall());
    QCOMPARE(f.modeLabel()->text(), QStringLiteral("CHANGE CALL"));
    QCOMPARE(f.callCaption()->text(), QStringLiteral("OLD CALL"));
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5ABC"));
    // While changing a call the panel shows only the old and new call boxes. The name and QTH
    // boxes are hidden.
    QVERIFY(f.newCallBox()->isVisible() && f.newCallCaption()->isVisible());
    QVERIFY(f.nameBox()->isHidden() && f.qthBox()->isHidden() && f.nameCaption()->isHidden() && f.qthCaption()->isHidden());
    QVERIFY(f.newCallBox()->hasFocus());
    QCOMPARE(f.newCallBox()->caretSize(), QSize(5, 35));
    QVERIFY(f.cancelButton()->isVisible());   // a way out even before any Edit showed it
    // The check-in box sends the focus back to the new call while the change runs.
    net.clickInto(callBox(w));
    QVERIFY(f.newCallBox()->hasFocus());

    // Typed in lower case. The saved box text and the file must both hold "W5XYZ".
    QTest::keyClicks(f.newCallBox(), QStringLiteral("w5xyz"));
    net.clickInto(f.saveButton());
    QCOMPARE(f.newCallBox()->text(), QStringLiteral("W5XYZ"));
    // Only the call of record 1 changes. Its name and QTH are kept, and the line is rewritten in
    // place at position 2.
    QCOMPARE(net.home.memberBytes(), memberFile(replaced(Club, 1, {"W5XYZ", "JOHN SMITH", "BILOXI"})));
    QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " W5XYZ JOHN SMITH BILOXI"}));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nK5ABC CHANGED TO W5XYZ"));
    QVERIFY(!net.editor().isChangingCall());
    QCOMPARE(f.modeLabel()->text(), QString());
    QCOMPARE(f.callCaption()->text(), QStringLiteral("CALL"));
    QVERIFY(f.newCallBox()->isHidden() && f.newCallCaption()->isHidden());
    QVERIFY(f.nameBox()->isVisible() && f.qthBox()->isVisible() && f.nameCaption()->isVisible() && f.qthCaption()->isVisible());
    // After a successful change the call box is left disabled and empty, and focus returns to the
    // main window's check-in box.
    QVERIFY(!f.callBox()->isEnabled());
    QCOMPARE(f.callBox()->text(), QString());
    QVERIFY(callBox(w)->hasFocus());

    // The member is still checked in under the new call, and gone under the old one.
    net.checkIn({"W5XYZ", "K5ABC"});
    QCOMPARE(stationsList(w)->count(), 2);
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nK5ABC NOT FOUND"));
}

void StationCommandsTest::cancelOfChange()
{
    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC", "W5ABC"});
    net.select(2);
    w.menu().editMember->trigger();   // the name box now holds ANN
    net.select(1);
    w.menu().changeCallSign->trigger();

    // Disabled by hand, so the following keys show what turns Cancel back on.
    f.cancelButton()->setEnabled(false);
    // A Backspace in the empty new-call box does not enable Cancel.
    QTest::keyClick(f.newCallBox(), Qt::Key_Backspace);
    QVERIFY(!f.cancelButton()->isEnabled());
    QTest::keyClick(f.newCallBox(), Qt::Key_Minus);   // swallowed, yet it enables Cancel
    QVERIFY(f.cancelButton()->isEnabled());
    QCOMPARE(f.newCallBox()->text(), QString());
    QTest::keyClicks(f.newCallBox(), QStringLiteral("W5XYZ"));
    net.clickInto(f.cancelButton());

    // Cancelling writes nothing. Every file record and station line matches the starting club.
    QCOMPARE(net.home.memberBytes(), memberFile(Club));
    QCOMPARE(net.stations(), (QStringList{" K5ABC JOHN SMITH BILOXI", " W5ABC ANN AUSTIN"}));
    QVERIFY(!net.editor().isChangingCall());
    QCOMPARE(f.modeLabel()->text(), QString());
    QCOMPARE(f.callCaption()->text(), QStringLiteral("CALL"));
    QVERIFY(f.newCallBox()->isHidden() && f.newCallCaption()->isHidden());
    QVERIFY(f.nameBox()->isVisible() && f.qthBox()->isVisible() && f.nameCaption()->isVisible() && f.qthCaption()->isVisible());
    // Unlike after a successful save, cancelling leaves the call box enabled.
    QVERIFY(f.callBox()->isEnabled());
    QCOMPARE(f.callBox()->text() + f.newCallBox()->text() + f.qthBox()->text(), QString());
    QCOMPARE(f.nameBox()->text(), QStringLiteral("ANN"));   // left alone
    QVERIFY(callBox(w)->hasFocus());
}

void StationCommandsTest::newCallOfAnotherMemberIsRefused()
{
    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC"});
    net.select(1);
    w.menu().changeCallSign->trigger();
    // W5ABC already belongs to another member, so the save is refused with the "CALL ALREADY
    // EXISTS" status and a ding.
    QTest::keyClicks(f.newCallBox(), QStringLiteral("W5ABC"));
    net.clickInto(f.saveButton());

    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nCALL ALREADY EXISTS"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
    QCOMPARE(net.home.memberBytes(), memberFile(Club));
    QCOMPARE(net.stations(), QStringList{" K5ABC JOHN SMITH BILOXI"});
    // Still changing: a new call can be typed at once.
    QVERIFY(net.editor().isChangingCall());
    // The mode caption is cleared, as after every save; the mode itself goes on.
    QCOMPARE(f.modeLabel()->text(), QString());
    // The refused new call is cleared and focus stays in its box, ready for another try.
    QVERIFY(f.newCallBox()->hasFocus());
    QCOMPARE(f.newCallBox()->text(), QString());
    QTest::keyClicks(f.newCallBox(), QStringLiteral("W5NEW"));
    net.clickInto(f.saveButton());
    // The retry saves with the same record's name and QTH.
    QCOMPARE(net.home.record(1), TestHome::recordBytes("W5NEW", "JOHN SMITH", "BILOXI"));
}

void StationCommandsTest::emptyCallsAreRefusedInChange_data()
{
    QTest::addColumn<bool>("emptyOldCall");
    QTest::newRow("new call left empty") << false;
    QTest::newRow("old call typed away") << true;
}

void StationCommandsTest::emptyCallsAreRefusedInChange()
{
    // One row saves with the new-call box untouched. The other erases the old call and then types
    // a valid new call.
    QFETCH(bool, emptyOldCall);
    EditorNet net(Club);
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC"});
    net.select(1);
    net.window().menu().changeCallSign->trigger();
    if (emptyOldCall) {
        // End then five Backspaces erase all five letters of "K5ABC" from the old-call box.
        net.clickInto(f.callBox());
        QTest::keyClick(f.callBox(), Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f.callBox(), Qt::Key_Backspace);
        net.typeInto(f.newCallBox(), QStringLiteral("W5NEW"));
    }
    net.clickInto(f.saveButton());

    // Both cases give the same status, with two spaces after the line break.
    QCOMPARE(statusLabel(net.window())->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
    QCOMPARE(net.home.memberBytes(), memberFile(Club));
    // The roster still finds K5ABC at record 1, so nothing was renamed.
    QCOMPARE(net.window().session().roster().findCall(QStringLiteral("K5ABC")), 1);
    QVERIFY(net.editor().isChangingCall());
}

void StationCommandsTest::callBoxDuringChangeKeepsHiddenTexts()
{
    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC", "W5ABC"});
    net.select(2);
    // The earlier Edit leaves ANN and AUSTIN in the hidden boxes. Clicking the old-call box must
    // not reveal them or end the change mode.
    w.menu().editMember->trigger();   // the name and QTH boxes now hold ANN and AUSTIN
    net.select(1);
    w.menu().changeCallSign->trigger();

    net.clickInto(f.callBox());
    QVERIFY(net.editor().isChangingCall());
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5ABC"));
    QCOMPARE(f.modeLabel()->text(), QStringLiteral("CHANGE CALL"));
    QVERIFY(f.nameBox()->isHidden() && f.qthBox()->isHidden());
    // No new call has been typed yet, so this save is refused and the file stays as it was.
    net.clickInto(f.saveButton());   // no new call yet: refused, nothing written
    QCOMPARE(net.home.memberBytes(), memberFile(Club));

    // After the refused save, focus goes to the new-call box, so the second save can follow
    // directly.
    QVERIFY(f.newCallBox()->hasFocus());
    QTest::keyClicks(f.newCallBox(), QStringLiteral("W5XYZ"));
    net.clickInto(f.saveButton());
    QCOMPARE(net.home.memberBytes(), memberFile(replaced(Club, 1, {"W5XYZ", "JOHN SMITH", "BILOXI"})));
}

void StationCommandsTest::commandsWithoutMember_data()
{
    // command is the object name of a menu action, looked up with findChild. foreign picks a
    // non-member line rather than no selection at all.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("status");

    const QString notFound = QStringLiteral("\r\nERROR! RECORD NOT FOUND!");
    QTest::newRow("edit, nothing selected") << "mnuEditEdit" << false << "\r\nYou must select a call to edit";
    QTest::newRow("delete, nothing selected") << "mnuEditDelete" << false << "\r\nYou must select a call to delete";
    QTest::newRow("change, nothing selected") << "mnuChgCall" << false << "\r\nYou must select a call to change";
    QTest::newRow("edit, station not a member") << "mnuEditEdit" << true << notFound;
    QTest::newRow("delete, station not a member") << "mnuEditDelete" << true << notFound;
    QTest::newRow("change, station not a member") << "mnuChgCall" << true << notFound;
}

void StationCommandsTest::commandsWithoutMember()
{
    // In every row the action is enabled but has no member to act on. It must only set the status
    // and ding.
    QFETCH(QString, command);
    QFETCH(bool, foreign);
    QFETCH(QString, status);

    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC", "W5ABC"});
    // A station restored from a session log whose call is no member.
    w.session().appendForeignStation();
    stationsList(w)->addItem(QStringLiteral(" K7ZZZ VISITOR HOME"));
    if (foreign) {
        net.select(3);
    } else {
        deleteLine(net, 2);   // leaves Edit and Delete enabled, with nothing selected
    }
    // Snapshot taken after setup, so only the triggered command's effects are compared.
    const QByteArray file = net.home.memberBytes();
    const QStringList lines = net.stations();
    const qsizetype asked = net.home.dialogs.asked.size();

    // A Yes answer is queued anyway. If the command wrongly asked a question, the Yes would let it
    // change the file, and the comparisons below would catch that.
    net.home.dialogs.answers.append(Dialogs::Button::Yes);
    auto *action = w.findChild<QAction *>(command);
    QVERIFY(action && action->isEnabled());
    action->trigger();

    QCOMPARE(statusLabel(w)->text(), status);
    QCOMPARE(net.home.sounds.played.last(), QStringLiteral("ding.wav"));
    QCOMPARE(net.home.dialogs.asked.size(), asked);
    QCOMPARE(net.home.memberBytes(), file);
    QCOMPARE(net.stations(), lines);
    QCOMPARE(f.modeLabel()->text(), QString());
    QVERIFY(!net.editor().isChangingCall());
    QCOMPARE(f.callBox()->text(), QString());
}

void StationCommandsTest::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("add") << "add";
    QTest::newRow("edit") << "edit";
    QTest::newRow("delete") << "delete";
    QTest::newRow("change") << "change";
}

void StationCommandsTest::failedWriteChangesNothing()
{
    // Each command first gets its input ready: Edit changes the QTH, Change Call types W5NEW, and
    // Add types its fields through addMember.
    QFETCH(QString, command);
    EditorNet net(Club);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"K5ABC", "W5ABC"});
    net.select(2);
    if (command == QLatin1String("edit")) {
        w.menu().editMember->trigger();
        f.qthBox()->setText(QStringLiteral("NEWTOWN"));
    } else if (command == QLatin1String("change")) {
        w.menu().changeCallSign->trigger();
        QTest::keyClicks(f.newCallBox(), QStringLiteral("W5NEW"));
    }
    // Roster, check-in order and lines are snapshotted before the member file is removed.
    // Everything after that point must leave them equal.
    const QStringList roster = rosterState(w.session().roster());
    const QList<int> order = w.session().checkinOrder;
    const QStringList lines = net.stations();
    // With the file gone, each command's write is expected to fail and report a "MEMBER FILE
    // ERROR".
    QFile::remove(net.home.folders().memberFilePath());

    if (command == QLatin1String("add")) {
        net.addMember(QStringLiteral("K5NEW"), QStringLiteral("NED"), QStringLiteral("WACO"));
    } else if (command == QLatin1String("delete")) {
        net.home.dialogs.answers.append(Dialogs::Button::Yes);
        w.menu().deleteMember->trigger();
    } else {
        net.clickInto(f.saveButton());
    }

    QVERIFY(statusLabel(w)->text().startsWith(QStringLiteral("\r\nMEMBER FILE ERROR: ")));
    QVERIFY(statusLabel(w)->isVisible());
    QCOMPARE(net.home.sounds.played.last(), QStringLiteral("ding.wav"));
    QCOMPARE(rosterState(w.session().roster()), roster);
    QCOMPARE(w.session().checkinOrder, order);
    QCOMPARE(net.stations(), lines);
    QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("2"));
    QCOMPARE(membersFigure(w)->text(), QStringLiteral("6"));
    QCOMPARE(unknownCalls(w)->count(), 0);
    // A failed write must not recreate the member file.
    QVERIFY(!QFile::exists(net.home.folders().memberFilePath()));
    if (command == QLatin1String("add"))
        QCOMPARE(f.callBox()->text(), QStringLiteral("K5NEW"));
    if (command == QLatin1String("change"))
        QVERIFY(net.editor().isChangingCall());
}
