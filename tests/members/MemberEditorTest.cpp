/*
 * Drives the member editor panel through EditorNet as an operator would, then checks what reaches
 * the member file, the status line, the stations list, the member and check-in counts, and the
 * sounds played. The add tests cover filling a hole or appending, a call already stored, a call
 * without a digit or with a space inside, a full file, and a retried Save after a failed write.
 * Other tests cover Edit, Cancel, and the key, paste and input-method filters of the boxes. Most
 * tests compare memberBytes before and after a command to prove that a refused command wrote
 * nothing.
 */
#include "MemberEditorTest.h"

#include "EditorNet.h"
#include "app/MainMenu.h"
#include "app/NetInfoPanel.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorPanel.h"
#include "widgets/WideCaretLineEdit.h"
#include "timing/IdentificationTimer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace MainWindowParts;

namespace {

// Record 3 is a deleted member, a hole the next add fills.
const QList<QStringList> WithHole = {
    {"K5ABC", "JOHN SMITH", "BILOXI"},
    {"W5ABC", "ANN", "AUSTIN"},
    {},
    {"KA5ABX", "BEN", "WACO"},
    {"N5XBC", "CAL", "DALLAS"},
    {"**EOF*"},
};

// No deleted record, so an add goes after record 3 and the end marker moves down one.
const QList<QStringList> WithoutHole = {
    {"K5ABC", "JOHN SMITH", "BILOXI"},
    {"W5ABC", "ANN", "AUSTIN"},
    {"KA5ABX", "BEN", "WACO"},
    {"**EOF*"},
};

// The tests type this member in lower case and expect it back upper-cased in the boxes and the
// file.
const QStringList NewMember = {"K5XYZ", "ZED", "TULSA"};

// 399 members and the marker: the last record a load reads.
QList<QStringList> fullClub()
{
    QList<QStringList> full;
    // Each call is K, the digit i%10, then letters from i/10%26 and i/260. So i=0 gives K0AA, i=11
    // gives K1BA and i=398 gives K8NB. The three parts fix i for every i below 399, so all calls
    // differ, and every name and QTH is empty.
    for (int i = 0; i < 399; ++i)
        full.append({QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260))});
    full.append({"**EOF*"});
    return full;
}

// n counts records from 1, as the file does; records arrives as a copy, so the shared tables stay
// unchanged.
QList<QStringList> replaced(QList<QStringList> records, int n, const QStringList &record)
{
    records[n - 1] = record;
    return records;
}

} // namespace

void MemberEditorTest::addStoresMember_data()
{
    QTest::addColumn<QList<QStringList>>("members");
    QTest::addColumn<bool>("autoInsert");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("memberCount");

    // WithHole's new member takes record 3; WithoutHole's goes after KA5ABX as record 4.
    const QByteArray intoHole = memberFile(replaced(WithHole, 3, NewMember));
    const QByteArray atEnd = memberFile({WithoutHole[0], WithoutHole[1], WithoutHole[2], NewMember, {"**EOF*"}});
    // Status and file bytes are the same whether auto insert is on or off. memberCount counts
    // members without holes: WithHole's 4 plus one, or WithoutHole's 3 plus one.
    QTest::newRow("into the hole, checked in") << WithHole << true << "\r\nK5XYZ INSERTED" << intoHole << 5;
    QTest::newRow("at the end, checked in") << WithoutHole << true << "\r\nK5XYZ ADDED" << atEnd << 4;
    QTest::newRow("into the hole, auto insert off") << WithHole << false << "\r\nK5XYZ INSERTED" << intoHole << 5;
    QTest::newRow("at the end, auto insert off") << WithoutHole << false << "\r\nK5XYZ ADDED" << atEnd << 4;
}

void MemberEditorTest::addStoresMember()
{
    QFETCH(QList<QStringList>, members);
    QFETCH(bool, autoInsert);
    QFETCH(QString, status);
    QFETCH(QByteArray, file);
    QFETCH(int, memberCount);

    EditorNet net(members);
    net.setAutoInsert(autoInsert);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"W5ABC"});
    w.menu().addMember->trigger();
    QCOMPARE(f.modeLabel()->text(), QStringLiteral("ADD"));
    QVERIFY(f.callBox()->hasFocus());
    // addPending stays set from Add until the save ends it.
    QVERIFY(w.session().addPending);
    QTest::keyClicks(f.callBox(), QStringLiteral("k5xyz"));
    net.typeInto(f.nameBox(), QStringLiteral("zed"));
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5XYZ"));   // upper-cased on leaving
    net.typeInto(f.qthBox(), QStringLiteral("tulsa"));
    net.clickInto(f.saveButton());

    QCOMPARE(net.home.memberBytes(), file);
    QCOMPARE(statusLabel(w)->text(), status);
    QVERIFY(statusLabel(w)->isVisible());
    QCOMPARE(membersFigure(w)->text(), QString::number(memberCount));
    QCOMPARE(f.modeLabel()->text(), QString());
    QVERIFY(!w.session().addPending);
    QVERIFY(!net.editor().isAdding());
    QVERIFY(callBox(w)->hasFocus());
    // A successful add plays no sound.
    QVERIFY(net.home.sounds.played.isEmpty());
    // With auto insert on, the new member is checked in and the panel boxes are emptied; with it
    // off, nothing is listed and the boxes keep the member.
    if (autoInsert) {
        QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " K5XYZ ZED TULSA"}));
        QCOMPARE(checkinsFigure(w)->text(), QStringLiteral("2"));
        QCOMPARE(w.session().recordAt(2), w.session().roster().findCall(QStringLiteral("K5XYZ")));
        QCOMPARE(f.callBox()->text() + f.nameBox()->text() + f.qthBox()->text(), QString());
    } else {
        QCOMPARE(net.stations(), QStringList{" W5ABC ANN AUSTIN"});
        QCOMPARE((QStringList{f.callBox()->text(), f.nameBox()->text(), f.qthBox()->text()}), NewMember);
    }
}

void MemberEditorTest::addOfExistingCall_data()
{
    QTest::addColumn<bool>("autoInsert");
    QTest::addColumn<QStringList>("listedBefore");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QStringList>("stations");

    // Adding W5ABC, already record 2, never writes. With auto insert on it checks the member in
    // instead with a ding, or, if W5ABC is listed already, reports DUPLICATE with two dings heard
    // in all. With auto insert off it is refused as CALL ALREADY EXISTS and nothing is listed.
    QTest::newRow("auto insert checks the member in")
        << true << QStringList{} << "" << QStringList{"ding.wav"} << QStringList{" W5ABC ANN AUSTIN"};
    QTest::newRow("auto insert finds the member listed")
        << true << QStringList{"W5ABC"} << "\r\nDUPLICATE" << QStringList{"ding.wav", "ding.wav"}
        << QStringList{" W5ABC ANN AUSTIN"};
    QTest::newRow("auto insert off")
        << false << QStringList{} << "\r\nCALL ALREADY EXISTS" << QStringList{"ding.wav"} << QStringList{};
}

void MemberEditorTest::addOfExistingCall()
{
    QFETCH(bool, autoInsert);
    QFETCH(QStringList, listedBefore);
    QFETCH(QString, status);
    QFETCH(QStringList, sounds);
    QFETCH(QStringList, stations);

    EditorNet net(WithHole);
    net.setAutoInsert(autoInsert);
    net.checkIn(listedBefore);
    const QByteArray before = net.home.memberBytes();
    net.addMember(QStringLiteral("W5ABC"), QStringLiteral("OTHER"), QStringLiteral("PLACE"));

    QCOMPARE(net.home.memberBytes(), before);
    // Record 2 keeps the name ANN, not the OTHER typed in the add.
    QCOMPARE(net.window().session().roster().slot(2).name, QStringLiteral("ANN"));
    QCOMPARE(statusLabel(net.window())->text(), status);
    QCOMPARE(net.home.sounds.played, sounds);
    QCOMPARE(net.stations(), stations);
    // The member count stays 4 because no record was added.
    QCOMPARE(membersFigure(net.window())->text(), QStringLiteral("4"));
}

void MemberEditorTest::addWithoutDigitIsRefused()
{
    EditorNet net(WithHole);
    net.setAutoInsert(false);
    const QByteArray before = net.home.memberBytes();
    net.window().menu().addMember->trigger();
    // The call box lets an empty call pass; Save finds no digit in it.
    net.typeInto(net.panel().nameBox(), QStringLiteral("nobody"));
    net.clickInto(net.panel().saveButton());
    QCOMPARE(net.home.memberBytes(), before);
    // The empty call stands before the two spaces, so the status is just "\r\n  INVALID CALL".
    QCOMPARE(statusLabel(net.window())->text(), QStringLiteral("\r\n  INVALID CALL"));
    // A refusal at Save ends add mode, unlike a full or missing file, after which the editor is
    // still adding.
    QVERIFY(!net.editor().isAdding());
    QCOMPARE(net.panel().modeLabel()->text(), QString());
}

void MemberEditorTest::secondAddKeepsTheCall()
{
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    net.window().menu().addMember->trigger();
    QTest::keyClicks(f.callBox(), QStringLiteral("K5XYZ"));
    net.typeInto(f.nameBox(), QStringLiteral("ZED"));
    // Choosing Add again during an add keeps the typed call in a disabled call box, clears the
    // name and puts the focus in the name box.
    net.window().menu().addMember->trigger();
    QVERIFY(!f.callBox()->isEnabled());
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5XYZ"));
    QCOMPARE(f.nameBox()->text(), QString());
    QVERIFY(f.nameBox()->hasFocus());
    QTest::keyClicks(f.nameBox(), QStringLiteral("ZED"));
    net.clickInto(f.saveButton());
    // Auto insert is on by default, so the saved member is checked in; with an empty QTH its line
    // ends in a space.
    QCOMPARE(net.stations(), QStringList{" K5XYZ ZED "});
}

void MemberEditorTest::addToFullFileIsRefused()
{
    // The file holds 399 members and no hole, so the add is refused.
    EditorNet net(fullClub());
    const QByteArray before = net.home.memberBytes();
    net.addMember(QStringLiteral("W5NEW"), QStringLiteral("NEW"), QStringLiteral("TOWN"));
    QCOMPARE(net.home.memberBytes(), before);
    QCOMPARE(statusLabel(net.window())->text(),
             QStringLiteral("\r\nMEMBER FILE FULL (399 MEMBERS): DELETE A MEMBER BEFORE ADDING W5NEW"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
    QCOMPARE(membersFigure(net.window())->text(), QStringLiteral("399"));
    QVERIFY(net.stations().isEmpty());
    // The refused call goes into the unknown-calls list no more than into the stations list.
    QVERIFY(unknownCalls(net.window())->count() == 0);
    // addPending is cleared even though the boxes keep the member.
    QVERIFY(!net.window().session().addPending);
    // The member stays in the boxes for another try.
    QCOMPARE(net.panel().callBox()->text(), QStringLiteral("W5NEW"));
}

void MemberEditorTest::saveAfterFailedAddTriesAgain_data()
{
    QTest::addColumn<QList<QStringList>>("members");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("record");

    // In the full-file row, deleting record 1 makes a hole, and the retried Save inserts there. In
    // the missing-file row, writing the file back lets the retry append as record 4.
    QTest::newRow("file full, then a member deleted") << fullClub() << false << "\r\nW5NEW INSERTED" << 1;
    QTest::newRow("file gone, then put back") << WithoutHole << true << "\r\nW5NEW ADDED" << 4;
}

void MemberEditorTest::saveAfterFailedAddTriesAgain()
{
    QFETCH(QList<QStringList>, members);
    QFETCH(bool, fileGone);
    QFETCH(QString, status);
    QFETCH(int, record);

    EditorNet net(members);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    if (fileGone)
        QVERIFY(QFile::remove(net.home.folders().memberFilePath()));
    net.addMember(QStringLiteral("W5NEW"), QStringLiteral("NEW"), QStringLiteral("TOWN"));
    // Both failures' statuses start with MEMBER FILE; QVERIFY2 prints the actual text when one
    // does not.
    QVERIFY2(statusLabel(w)->text().startsWith(QStringLiteral("\r\nMEMBER FILE ")), qPrintable(statusLabel(w)->text()));
    // Still adding, with the member in the boxes; the check-in box is free meanwhile.
    QVERIFY(net.editor().isAdding());
    QCOMPARE(f.modeLabel()->text(), QStringLiteral("ADD"));
    QCOMPARE((QStringList{f.callBox()->text(), f.nameBox()->text(), f.qthBox()->text()}), (QStringList{"W5NEW", "NEW", "TOWN"}));
    QVERIFY(callBox(w)->hasFocus());

    if (fileGone)
        net.home.writeMembers(members);
    else
        QVERIFY(w.session().roster().blankMember(1).ok());
    // Only Save is clicked: the boxes still hold W5NEW, NEW and TOWN from the failed try.
    net.clickInto(f.saveButton());
    QCOMPARE(statusLabel(w)->text(), status);
    QCOMPARE(net.home.record(record), TestHome::recordBytes(QStringLiteral("W5NEW"), QStringLiteral("NEW"), QStringLiteral("TOWN")));
    QVERIFY(!net.editor().isAdding());
    QCOMPARE(f.modeLabel()->text(), QString());
}

void MemberEditorTest::editOfThirdStation()
{
    EditorNet net(WithHole);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    net.checkIn({"W5ABC", "K5ABC", "KA5ABX", "N5XBC"});
    net.select(3);
    w.menu().editMember->trigger();
    QCOMPARE(f.modeLabel()->text(), QStringLiteral("EDIT"));
    QCOMPARE((QStringList{f.callBox()->text(), f.nameBox()->text(), f.qthBox()->text()}), (QStringList{"KA5ABX", "BEN", "WACO"}));
    QVERIFY(f.cancelButton()->isVisible());
    // editedLine is the stations line, 3, not the record number.
    QCOMPARE(net.editor().editedLine(), 3);

    net.clickInto(f.qthBox());
    QCOMPARE(f.qthBox()->text(), QStringLiteral("WACO"));   // the QTH box keeps its text
    // selectAll lets the typed text replace WACO; the lower-case typing is stored upper-cased as
    // TEMPLE.
    f.qthBox()->selectAll();
    QTest::keyClicks(f.qthBox(), QStringLiteral("temple"));
    net.clickInto(f.saveButton());

    QCOMPARE(net.home.memberBytes(), memberFile(replaced(WithHole, 4, {"KA5ABX", "BEN", "TEMPLE"})));
    QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " K5ABC JOHN SMITH BILOXI", " KA5ABX BEN TEMPLE", " N5XBC CAL DALLAS"}));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nRECORD UPDATED"));
    QCOMPARE(f.modeLabel()->text(), QString());
    QVERIFY(callBox(w)->hasFocus());
    QCOMPARE(f.callBox()->text(), QStringLiteral("KA5ABX"));   // the boxes keep their texts
}

void MemberEditorTest::cancelAfterAdd()
{
    EditorNet net(WithHole);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    QVERIFY(f.cancelButton()->isHidden());
    net.checkIn({"W5ABC"});
    net.select(1);
    w.menu().editMember->trigger();   // shows Cancel for good
    w.menu().addMember->trigger();
    QTest::keyClicks(f.callBox(), QStringLiteral("K5XYZ"));
    net.typeInto(f.nameBox(), QStringLiteral("ZED"));
    net.typeInto(f.qthBox(), QStringLiteral("TULSA"));
    // Cancel clears the boxes, ends add mode and returns the focus to the check-in box with its
    // caret size QSize(5, 95).
    net.clickInto(f.cancelButton());
    QCOMPARE(f.callBox()->text() + f.nameBox()->text() + f.qthBox()->text(), QString());
    QCOMPARE(f.modeLabel()->text(), QString());
    QVERIFY(!w.session().addPending);
    QVERIFY(!net.editor().isAdding());
    QVERIFY(callBox(w)->hasFocus());
    QCOMPARE(callBox(w)->caretSize(), QSize(5, 95));
    QVERIFY(f.cancelButton()->isVisible());
}

void MemberEditorTest::emptyCallIsNeverWritten_data()
{
    QTest::addColumn<bool>("editFirst");
    // An empty call at Save is refused both with no mode chosen and in edit mode.
    QTest::newRow("no mode chosen") << false;
    QTest::newRow("edit mode, call box emptied") << true;
}

void MemberEditorTest::emptyCallIsNeverWritten()
{
    QFETCH(bool, editFirst);
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    net.checkIn({"W5ABC"});
    if (editFirst) {
        net.select(1);
        net.window().menu().editMember->trigger();
    }
    net.clickInto(f.callBox());   // the call box empties itself when it gains the focus
    QCOMPARE(f.callBox()->text(), QString());
    // The name is set directly; Save must still refuse because the call box is empty.
    f.nameBox()->setText(QStringLiteral("GHOST"));
    net.clickInto(f.saveButton());
    // The hole at record 3 stays a hole; the listed station keeps its line.
    QCOMPARE(net.home.memberBytes(), memberFile(WithHole));
    // slot(3) is the hole; its empty name shows that GHOST never reached the roster either.
    QCOMPARE(net.window().session().roster().slot(3).name, QString());
    QCOMPARE(net.stations(), QStringList{" W5ABC ANN AUSTIN"});
    QCOMPARE(statusLabel(net.window())->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void MemberEditorTest::boxesFilterKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");

    // The columns are the box's object name, the keys typed, the text right after typing, and the
    // text after the focus moves to the check-in box, which upper-cases it. The call box drops '-'
    // and '/', the name box digits and '-', and the QTH box digits.
    QTest::newRow("call box takes letters, digits, spaces") << "txtCall" << "k5 -a/b" << "k5 ab" << "K5 AB";
    QTest::newRow("name box takes no digits") << "txtName" << "jo7e-b" << "joeb" << "JOEB";
    QTest::newRow("QTH box as the name box") << "TxtCS" << "el paso 2" << "el paso " << "EL PASO ";
}

void MemberEditorTest::boxesFilterKeys()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);

    EditorNet net(WithHole);
    auto *target = net.panel().findChild<WideCaretLineEdit *>(box);
    QVERIFY(target);
    net.typeInto(target, typed);
    // An accented letter is swallowed by every box.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QCOMPARE(target->text(), shown);
    net.clickInto(callBox(net.window()));
    QCOMPARE(target->text(), left);
}

void MemberEditorTest::enterUpperCasesTheBox()
{
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    net.window().menu().addMember->trigger();
    QTest::keyClicks(f.callBox(), QStringLiteral("k5xyz"));
    // Enter upper-cases the call box without adding any text.
    QTest::keyClick(f.callBox(), Qt::Key_Return);
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5XYZ"));
    QVERIFY(f.nameBox()->hasFocus());   // the call box sends the operator on to the name
    QTest::keyClicks(f.nameBox(), QStringLiteral("zed"));
    QTest::keyClick(f.nameBox(), Qt::Key_Return);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("ZED"));   // Enter is never typed as text
    QVERIFY(f.nameBox()->hasFocus());
}

void MemberEditorTest::invalidCallIsRefusedOnLeavingTheBox()
{
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    net.window().menu().addMember->trigger();
    // The call has a digit yet is refused when the focus leaves the box. The status shows it
    // upper-cased before two spaces and INVALID CALL, the box is emptied, the focus returns to it,
    // and one ding is played.
    QTest::keyClicks(f.callBox(), QStringLiteral("ve3abc"));
    net.clickInto(f.nameBox());
    QCOMPARE(statusLabel(net.window())->text(), QStringLiteral("\r\nVE3ABC  INVALID CALL"));
    QCOMPARE(f.callBox()->text(), QString());
    QVERIFY(f.callBox()->hasFocus());
    // This caret size differs from the check-in box's QSize(5, 95) after Cancel.
    QCOMPARE(f.callBox()->caretSize(), QSize(5, 35));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void MemberEditorTest::menuAndWindowSwitchesKeepTheBoxes()
{
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    net.window().menu().addMember->trigger();
    QTest::keyClicks(f.callBox(), QStringLiteral("K5XYZ"));
    net.typeInto(f.nameBox(), QStringLiteral("ZED"));
    // A menu or another window borrows the focus and gives it back.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Focus changes with these reasons must leave both boxes as they were, although a call box
        // that gains the focus by a click empties itself.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(f.nameBox(), &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(f.nameBox(), &in);
    }
    QCOMPARE(f.nameBox()->text(), QStringLiteral("ZED"));
    QCOMPARE(f.callBox()->text(), QStringLiteral("K5XYZ"));
}

void MemberEditorTest::controlsSayWhatTheyAre()
{
    EditorNet net(WithHole);
    MemberEditorPanel &f = net.panel();
    QCOMPARE(f.objectName(), QStringLiteral("fraAdd"));
    QCOMPARE(f.title(), QStringLiteral("MEMBER INFO"));
    const QStringList names = {"lblMode", "lblCall", "txtCall", "LblNew", "TxtNew", "lblName",
                               "txtName", "lblCS", "TxtCS", "cmdSave", "cmdCancel"};
    for (const QString &name : names) {
        QWidget *control = f.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // Every listed control that is not a plain label, plus lblMode, must carry an accessible
        // name.
        if (!qobject_cast<QLabel *>(control) || name == QLatin1String("lblMode"))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(f.saveButton()->text(), QStringLiteral("&Save"));
    QCOMPARE(f.cancelButton()->text(), QStringLiteral("&Cancel"));
    QCOMPARE(f.callCaption()->buddy(), f.callBox());
    QCOMPARE(f.callBox()->accessibleName(), QStringLiteral("Member call sign"));
    // The new-call box, its caption and Cancel all start hidden.
    QVERIFY(f.newCallBox()->isHidden() && f.newCallCaption()->isHidden() && f.cancelButton()->isHidden());
}

void MemberEditorTest::spacesAroundNewCallAreNotStored()
{
    // A call stored with a trailing space could not be checked in until the next start.
    EditorNet net({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    net.setAutoInsert(false);
    MainWindow &w = net.window();
    MemberEditorPanel &f = net.panel();
    w.menu().addMember->trigger();
    // The space typed after the call is trimmed at Save, so record 2 holds W5NE and the check-in
    // of W5NE right after finds it.
    QTest::keyClicks(f.callBox(), QStringLiteral("w5ne "));
    net.typeInto(f.nameBox(), QStringLiteral("ned"));
    net.clickInto(f.saveButton());
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nW5NE ADDED"));
    QCOMPARE(net.home.record(2), TestHome::recordBytes(QStringLiteral("W5NE"), QStringLiteral("NED")));
    net.checkIn({"W5NE"});
    QCOMPARE(net.stations(), QStringList{" W5NE NED "});
}

void MemberEditorTest::everyWayInKeepsTheBoxRule_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("shown");

    // Pasted or committed text passes the same filter as typing, so tabs, line breaks, accents,
    // emoji and a QTH's digits are dropped. Text a command put there, like ST. PAUL with its '.',
    // stays, and only the added X is filtered.
    QTest::newRow("tab pasted into a call") << "txtCall" << "paste" << "" << "k5\tab" << "k5ab";
    QTest::newRow("accent pasted into a call") << "txtCall" << "paste" << "" << "\u00e95AB" << "5AB";
    QTest::newRow("line break pasted into a new call") << "TxtNew" << "paste" << "" << "W5\nNEW" << "W5NEW";
    QTest::newRow("emoji pasted into a name") << "txtName" << "paste" << "" << "JOE \U0001F600" << "JOE ";
    QTest::newRow("digits pasted into a QTH") << "TxtCS" << "paste" << "" << "AUSTIN 78701" << "AUSTIN ";
    QTest::newRow("dead key commit into a call") << "txtCall" << "input method" << "K5" << "\u00e9" << "K5";
    QTest::newRow("compose commit into a name") << "txtName" << "input method" << "ZO" << "\u00eb" << "ZO";
    QTest::newRow("a member's stored text stays") << "TxtCS" << "paste" << "ST. PAUL" << "X" << "ST. PAULX";
}

void MemberEditorTest::everyWayInKeepsTheBoxRule()
{
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, held);
    QFETCH(QString, put);
    QFETCH(QString, shown);
    put = put.replace(QStringLiteral("\\t"), QStringLiteral("\t")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));

    EditorNet net(WithHole);
    net.window().menu().addMember->trigger();
    auto *target = net.panel().findChild<WideCaretLineEdit *>(box);
    QVERIFY(target);
    target->setText(held);   // what a command put there, as Edit loads a member
    target->setCursorPosition(int(held.size()));
    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setText(put);
        target->paste();
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(put);
        QCoreApplication::sendEvent(target, &commit);
        // Input methods are switched off on the box, and a commit sent anyway adds nothing.
        QVERIFY(!target->testAttribute(Qt::WA_InputMethodEnabled));
    }
    QCOMPARE(target->text(), shown);
}

void MemberEditorTest::callWithSpaceInsideIsRefused()
{
    EditorNet net(WithHole);
    MainWindow &w = net.window();
    const QByteArray before = net.home.memberBytes();
    net.setAutoInsert(false);
    // A space inside the call is refused by Add, unlike the trailing space that Save trims.
    net.addMember(QStringLiteral("K5 AB"), QStringLiteral("AL"), QStringLiteral("TOWN"));
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nK5 AB  INVALID CALL"));
    QCOMPARE(net.home.memberBytes(), before);

    net.checkIn({QStringLiteral("K5ABC")});
    net.select(1);
    w.menu().changeCallSign->trigger();
    QTest::keyClicks(net.panel().newCallBox(), QStringLiteral("K5 AB"));
    net.clickInto(net.panel().saveButton());
    QCOMPARE(net.home.memberBytes(), before);
    QVERIFY(statusLabel(w)->text().endsWith(QStringLiteral("INVALID CALL")));
}

void MemberEditorTest::editOfUnknownCallIsShownOverIdAlert()
{
    EditorNet net(WithHole);
    MainWindow &w = net.window();
    net.checkIn({QStringLiteral("K5ABC")});
    net.select(1);
    w.menu().editMember->trigger();
    net.home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(19, 9, 0));
    // The fake clock is moved and checked, so the identification alert is running when Save fails.
    w.identificationTimer().checkClock();
    QVERIFY(w.identificationTimer().isAlertRunning());
    // W5ZZZ is in no record, so saving the edit finds nothing to update; the error must still be
    // shown over the alert.
    net.panel().callBox()->setText(QStringLiteral("W5ZZZ"));
    net.clickInto(net.panel().saveButton());
    QCOMPARE(statusLabel(w)->text(), QStringLiteral("\r\nERROR! RECORD NOT FOUND!"));
    QVERIFY(!statusLabel(w)->isHidden());
    // The alert's timer is stopped before the net is destroyed.
    w.identificationTimer().stop();
}
