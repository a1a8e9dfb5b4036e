#include "MemberEditorTest.h"

#include "EditorNet.h"
#include "app/MainMenu.h"
#include "app/NetInfoFrame.h"
#include "app/frmMain.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorFrame.h"
#include "roster/StatusText.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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

const QList<QStringList> WithoutHole = {
    {"K5ABC", "JOHN SMITH", "BILOXI"},
    {"W5ABC", "ANN", "AUSTIN"},
    {"KA5ABX", "BEN", "WACO"},
    {"**EOF*"},
};

const QStringList NewMember = {"K5XYZ", "ZED", "TULSA"};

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

    const QByteArray intoHole = memberFile(replaced(WithHole, 3, NewMember));
    const QByteArray atEnd = memberFile({WithoutHole[0], WithoutHole[1], WithoutHole[2], NewMember, {"**EOF*"}});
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
    frmMain &w = net.window();
    MemberEditorFrame &f = net.panel();
    net.checkIn({"W5ABC"});
    w.menu->mnuEditAdd->trigger();
    QCOMPARE(f.lblMode->text(), QStringLiteral("ADD"));
    QVERIFY(f.txtCall->hasFocus());
    QVERIFY(w.AddPending);
    QTest::keyClicks(f.txtCall, QStringLiteral("k5xyz"));
    net.typeInto(f.txtName, QStringLiteral("zed"));
    QCOMPARE(f.txtCall->text(), QStringLiteral("K5XYZ"));   // upper-cased on leaving
    net.typeInto(f.TxtCS, QStringLiteral("tulsa"));
    net.clickInto(f.cmdSave);

    QCOMPARE(net.home.memberBytes(), file);
    QCOMPARE(w.lblStatus->text(), status);
    QVERIFY(w.lblStatus->isVisible());
    QCOMPARE(w.lblMembers->text(), QString::number(memberCount));
    QCOMPARE(f.lblMode->text(), QString());
    QVERIFY(!w.AddPending);
    QVERIFY(!net.editor().AddMode);
    QVERIFY(w.TxtChkin->hasFocus());
    QVERIFY(net.home.sounds.played.isEmpty());
    if (autoInsert) {
        QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " K5XYZ ZED TULSA"}));
        QCOMPARE(w.lblChkins->text(), QStringLiteral("2"));
        QCOMPARE(w.session().recordAt(2), w.session().roster().FindCall(QStringLiteral("K5XYZ")));
        QCOMPARE(f.txtCall->text() + f.txtName->text() + f.TxtCS->text(), QString());
    } else {
        QCOMPARE(net.stations(), QStringList{" W5ABC ANN AUSTIN"});
        QCOMPARE((QStringList{f.txtCall->text(), f.txtName->text(), f.TxtCS->text()}), NewMember);
    }
}

void MemberEditorTest::addOfExistingCall_data()
{
    QTest::addColumn<bool>("autoInsert");
    QTest::addColumn<QStringList>("listedBefore");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QStringList>("stations");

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
    QCOMPARE(net.window().session().roster().slot(2).name, QStringLiteral("ANN"));
    QCOMPARE(net.window().lblStatus->text(), status);
    QCOMPARE(net.home.sounds.played, sounds);
    QCOMPARE(net.stations(), stations);
    QCOMPARE(net.window().lblMembers->text(), QStringLiteral("4"));
}

void MemberEditorTest::addWithoutDigitIsRefused()
{
    EditorNet net(WithHole);
    net.setAutoInsert(false);
    const QByteArray before = net.home.memberBytes();
    net.window().menu->mnuEditAdd->trigger();
    // The call box lets an empty call pass; Save finds no digit in it.
    net.typeInto(net.panel().txtName, QStringLiteral("nobody"));
    net.clickInto(net.panel().cmdSave);
    QCOMPARE(net.home.memberBytes(), before);
    QCOMPARE(net.window().lblStatus->text(), QStringLiteral("\r\n  INVALID CALL"));
    QVERIFY(!net.editor().AddMode);
    QCOMPARE(net.panel().lblMode->text(), QString());
}

void MemberEditorTest::secondAddKeepsTheCall()
{
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    net.window().menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("K5XYZ"));
    net.typeInto(f.txtName, QStringLiteral("ZED"));
    net.window().menu->mnuEditAdd->trigger();
    QVERIFY(!f.txtCall->isEnabled());
    QCOMPARE(f.txtCall->text(), QStringLiteral("K5XYZ"));
    QCOMPARE(f.txtName->text(), QString());
    QVERIFY(f.txtName->hasFocus());
    QTest::keyClicks(f.txtName, QStringLiteral("ZED"));
    net.clickInto(f.cmdSave);
    QCOMPARE(net.stations(), QStringList{" K5XYZ ZED "});
}

void MemberEditorTest::addToFullFileIsRefused()
{
    QList<QStringList> full;
    for (int i = 0; i < 399; ++i)
        full.append({QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260))});
    full.append({"**EOF*"});
    EditorNet net(full);
    const QByteArray before = net.home.memberBytes();
    net.addMember(QStringLiteral("W5NEW"), QStringLiteral("NEW"), QStringLiteral("TOWN"));
    QCOMPARE(net.home.memberBytes(), before);
    QCOMPARE(net.window().lblStatus->text(), StatusText::addOutcome({AddOutcome::Full, 0, {}}, QStringLiteral("W5NEW")));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
    QCOMPARE(net.window().lblMembers->text(), QStringLiteral("399"));
    QVERIFY(net.stations().isEmpty());
    QVERIFY(net.window().lstNF->count() == 0);
    QVERIFY(!net.window().AddPending);
    // The member stays in the boxes for another try.
    QCOMPARE(net.panel().txtCall->text(), QStringLiteral("W5NEW"));
}

void MemberEditorTest::editOfThirdStation()
{
    EditorNet net(WithHole);
    frmMain &w = net.window();
    MemberEditorFrame &f = net.panel();
    net.checkIn({"W5ABC", "K5ABC", "KA5ABX", "N5XBC"});
    net.select(3);
    w.menu->mnuEditEdit->trigger();
    QCOMPARE(f.lblMode->text(), QStringLiteral("EDIT"));
    QCOMPARE((QStringList{f.txtCall->text(), f.txtName->text(), f.TxtCS->text()}), (QStringList{"KA5ABX", "BEN", "WACO"}));
    QVERIFY(f.cmdCancel->isVisible());
    QCOMPARE(net.editor().selectedPosition, 3);

    net.clickInto(f.TxtCS);
    QCOMPARE(f.TxtCS->text(), QStringLiteral("WACO"));   // the QTH box keeps its text
    f.TxtCS->selectAll();
    QTest::keyClicks(f.TxtCS, QStringLiteral("temple"));
    net.clickInto(f.cmdSave);

    QCOMPARE(net.home.memberBytes(), memberFile(replaced(WithHole, 4, {"KA5ABX", "BEN", "TEMPLE"})));
    QCOMPARE(net.stations(), (QStringList{" W5ABC ANN AUSTIN", " K5ABC JOHN SMITH BILOXI", " KA5ABX BEN TEMPLE", " N5XBC CAL DALLAS"}));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("\r\nRECORD UPDATED"));
    QCOMPARE(f.lblMode->text(), QString());
    QVERIFY(w.TxtChkin->hasFocus());
    QCOMPARE(f.txtCall->text(), QStringLiteral("KA5ABX"));   // the boxes keep their texts
}

void MemberEditorTest::cancelAfterAdd()
{
    EditorNet net(WithHole);
    frmMain &w = net.window();
    MemberEditorFrame &f = net.panel();
    QVERIFY(f.cmdCancel->isHidden());
    net.checkIn({"W5ABC"});
    net.select(1);
    w.menu->mnuEditEdit->trigger();   // shows Cancel for good
    w.menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("K5XYZ"));
    net.typeInto(f.txtName, QStringLiteral("ZED"));
    net.typeInto(f.TxtCS, QStringLiteral("TULSA"));
    net.clickInto(f.cmdCancel);
    QCOMPARE(f.txtCall->text() + f.txtName->text() + f.TxtCS->text(), QString());
    QCOMPARE(f.lblMode->text(), QString());
    QVERIFY(!w.AddPending);
    QVERIFY(!net.editor().AddMode);
    QVERIFY(w.TxtChkin->hasFocus());
    QCOMPARE(w.TxtChkin->caretSize(), QSize(5, 95));
    QVERIFY(f.cmdCancel->isVisible());
}

void MemberEditorTest::emptyCallIsNeverWritten_data()
{
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("no mode chosen") << false;
    QTest::newRow("edit mode, call box emptied") << true;
}

void MemberEditorTest::emptyCallIsNeverWritten()
{
    QFETCH(bool, editFirst);
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    net.checkIn({"W5ABC"});
    if (editFirst) {
        net.select(1);
        net.window().menu->mnuEditEdit->trigger();
    }
    net.clickInto(f.txtCall);   // the call box empties itself when it gains the focus
    QCOMPARE(f.txtCall->text(), QString());
    f.txtName->setText(QStringLiteral("GHOST"));
    net.clickInto(f.cmdSave);
    // The hole at record 3 stays a hole; the listed station keeps its line.
    QCOMPARE(net.home.memberBytes(), memberFile(WithHole));
    QCOMPARE(net.window().session().roster().slot(3).name, QString());
    QCOMPARE(net.stations(), QStringList{" W5ABC ANN AUSTIN"});
    QCOMPARE(net.window().lblStatus->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void MemberEditorTest::boxesFilterKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");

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
    net.clickInto(net.window().TxtChkin);
    QCOMPARE(target->text(), left);
}

void MemberEditorTest::enterUpperCasesTheBox()
{
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    net.window().menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("k5xyz"));
    QTest::keyClick(f.txtCall, Qt::Key_Return);
    QCOMPARE(f.txtCall->text(), QStringLiteral("K5XYZ"));
    QVERIFY(f.txtName->hasFocus());   // the call box sends the operator on to the name
    QTest::keyClicks(f.txtName, QStringLiteral("zed"));
    QTest::keyClick(f.txtName, Qt::Key_Return);
    QCOMPARE(f.txtName->text(), QStringLiteral("ZED"));   // Enter is never typed as text
    QVERIFY(f.txtName->hasFocus());
}

void MemberEditorTest::invalidCallIsRefusedOnLeavingTheBox()
{
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    net.window().menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("ve3abc"));
    net.clickInto(f.txtName);
    QCOMPARE(net.window().lblStatus->text(), QStringLiteral("\r\nVE3ABC  INVALID CALL"));
    QCOMPARE(f.txtCall->text(), QString());
    QVERIFY(f.txtCall->hasFocus());
    QCOMPARE(f.txtCall->caretSize(), QSize(5, 35));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void MemberEditorTest::menuAndWindowSwitchesKeepTheBoxes()
{
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    net.window().menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("K5XYZ"));
    net.typeInto(f.txtName, QStringLiteral("ZED"));
    // A menu or another window borrows the focus and gives it back.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(f.txtName, &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(f.txtName, &in);
    }
    QCOMPARE(f.txtName->text(), QStringLiteral("ZED"));
    QCOMPARE(f.txtCall->text(), QStringLiteral("K5XYZ"));
}

void MemberEditorTest::controlsSayWhatTheyAre()
{
    EditorNet net(WithHole);
    MemberEditorFrame &f = net.panel();
    QCOMPARE(f.objectName(), QStringLiteral("fraAdd"));
    QCOMPARE(f.title(), QStringLiteral("MEMBER INFO"));
    const QStringList names = {"lblMode", "lblCall", "txtCall", "LblNew", "TxtNew", "lblName",
                               "txtName", "lblCS", "TxtCS", "cmdSave", "cmdCancel"};
    for (const QString &name : names) {
        QWidget *control = f.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        if (!qobject_cast<QLabel *>(control) || name == QLatin1String("lblMode"))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(f.cmdSave->text(), QStringLiteral("&Save"));
    QCOMPARE(f.cmdCancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(f.lblCall->buddy(), f.txtCall);
    QCOMPARE(f.txtCall->accessibleName(), QStringLiteral("Member call sign"));
    QVERIFY(f.TxtNew->isHidden() && f.LblNew->isHidden() && f.cmdCancel->isHidden());
}

void MemberEditorTest::spacesAroundNewCallAreNotStored()
{
    // A call stored with a trailing space could not be checked in until the next start.
    EditorNet net({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    net.setAutoInsert(false);
    frmMain &w = net.window();
    MemberEditorFrame &f = net.panel();
    w.menu->mnuEditAdd->trigger();
    QTest::keyClicks(f.txtCall, QStringLiteral("w5ne "));
    net.typeInto(f.txtName, QStringLiteral("ned"));
    net.clickInto(f.cmdSave);
    QCOMPARE(w.lblStatus->text(), QStringLiteral("\r\nW5NE ADDED"));
    QCOMPARE(net.home.record(2), TestHome::recordBytes(QStringLiteral("W5NE"), QStringLiteral("NED")));
    net.checkIn({"W5NE"});
    QCOMPARE(net.stations(), QStringList{" W5NE NED "});
}
