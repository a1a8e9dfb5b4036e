/*
 * Drives the real main window through its check-in box and other controls, then reads the lists,
 * labels, menus, sound log and session to see what each action did. Net builds the window over a
 * member file written by TestHome and loads it as at start-up. Entries are typed with QTest key
 * events, or sent straight to txtChkin_KeyDown when many are needed. Sounds and dialogs come from
 * TestHome's services and are recorded rather than played or shown, so the tests compare them as
 * lists.
 */
#include "CheckinWindowTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/NetInfoFrame.h"
#include "app/frmMain.h"
#include "roster/SearchResultsFrame.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Rows are call, name and QTH; the "**EOF*" row ends the list, and the last two members leave
// fields empty to test padding in the list lines.
const QList<QStringList> Club = {
    {"K5ABC", "JOE", "MOBILE"},
    {"W5ABC", "ANN", "AUSTIN"},
    {"KA5ABX", "BEN", "WACO"},
    {"N5XBC", "CAL", ""},
    {"K5XYZ", "", ""},
    {"**EOF*"},
};

// A main window over a member file, loaded as at start-up, with no net control. The
// Enter key's own beep is off, so the sounds heard are the entries' own (the beep is
// tested with the options).
class Net
{
public:
    explicit Net(const QList<QStringList> &members = Club, bool autoInsert = false)
    {
        // The members go to disk before frmMain is built, because Form_Load reads the member file
        // from there.
        home.writeMembers(members);
        window = std::make_unique<frmMain>(home.services());
        // The menu flag is the inverse of autoInsert and has to be set before Form_Load, which is
        // where auto insert acts. With it on and no net control, the load makes one invalid entry,
        // as noNetControlGivesOneInvalidEntry shows.
        window->menu->mnuOptionsDisableAutoInsert->setChecked(!autoInsert);
        window->menu->mnuOptionsDisableEnterKeyDing->setChecked(true);
        window->Form_Load();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        window->TxtChkin->setFocus();
    }

    // Types the text and presses Return in the check-in box, so the entry goes through the same
    // key handling an operator's would.
    void enter(const QString &typed)
    {
        QTest::keyClicks(window->TxtChkin, typed);
        QTest::keyClick(window->TxtChkin, Qt::Key_Return);
    }

    // Returns the item texts from top to bottom, so list contents and their order can be compared
    // in one QCOMPARE.
    QStringList lines(QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    TestHome home;
    std::unique_ptr<frmMain> window;
};

} // namespace

void CheckinWindowTest::entries_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<QStringList>("suggested");

    // The rows show the line format: a leading space, then call, name and QTH joined by single
    // spaces. Empty fields still leave their separator, which gives a member with no name and no
    // QTH two trailing spaces.
    QTest::newRow("member, typed in lower case between spaces")
        << QStringList{" k5abc "} << "" << QStringList{} << QStringList{" K5ABC JOE MOBILE"}
        << QStringList{} << QStringList{};
    QTest::newRow("empty and missing name and QTH")
        << QStringList{"N5XBC", "K5XYZ"} << "" << QStringList{} << QStringList{" N5XBC CAL ", " K5XYZ  "}
        << QStringList{} << QStringList{};
    // Refusals begin the status with "\r\n". An invalid call is shown upper-cased and followed by
    // two spaces, so an empty entry leaves only the two spaces before INVALID CALL.
    QTest::newRow("empty entry")
        << QStringList{""} << "\r\n  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    QTest::newRow("invalid call keeps what it was typed as")
        << QStringList{"ve3abc"} << "\r\nVE3ABC  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    // A call that passes the rule but is not a member plays tada.wav, goes into lstNF, and is
    // reported with a single space before NOT FOUND.
    QTest::newRow("slash is accepted as a character")
        << QStringList{"k5a/b"} << "\r\nK5A/B NOT FOUND" << QStringList{"tada.wav"} << QStringList{}
        << QStringList{"K5A/B"} << QStringList{};
    QTest::newRow("too long")
        << QStringList{"K5ABCDE"} << "\r\nK5ABCDE  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    QTest::newRow("duplicate")
        << QStringList{"K5ABC", "K5ABC"} << "\r\nDUPLICATE" << QStringList{"ding.wav"} << QStringList{" K5ABC JOE MOBILE"}
        << QStringList{} << QStringList{};
    // The refusal's ding stays in the sound log, while the successful entry after it leaves the
    // status empty.
    QTest::newRow("success after a refusal clears the status")
        << QStringList{"", "W5ABC"} << "" << QStringList{"ding.wav"} << QStringList{" W5ABC ANN AUSTIN"}
        << QStringList{} << QStringList{};
    // lstSG gets the members the window finds close to the unknown call; in this row they come in
    // the member file's order.
    QTest::newRow("unknown call with look-alikes")
        << QStringList{"K5AXC"} << "\r\nK5AXC NOT FOUND" << QStringList{"tada.wav"} << QStringList{}
        << QStringList{"K5AXC"} << QStringList{"K5ABC", "W5ABC", "KA5ABX"};
    // lstNF keeps every unknown call, while the status shows only the latest one.
    QTest::newRow("search lists grow until cleared")
        << QStringList{"W5Q", "N7Z"} << "\r\nN7Z NOT FOUND" << QStringList{"tada.wav", "tada.wav"} << QStringList{}
        << QStringList{"W5Q", "N7Z"} << QStringList{};
}

void CheckinWindowTest::entries()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, status);
    QFETCH(QStringList, sounds);
    QFETCH(QStringList, stations);
    QFETCH(QStringList, unknown);
    QFETCH(QStringList, suggested);

    Net net;
    for (const QString &call : typed)
        net.enter(call);

    frmMain &w = *net.window;
    QCOMPARE(w.lblStatus->text(), status);
    // Visibility is checked only when there is text, since an empty status may be hidden.
    if (!status.isEmpty())
        QVERIFY(w.lblStatus->isVisible());
    QCOMPARE(net.home.sounds.played, sounds);
    QCOMPARE(net.lines(w.lst1), stations);
    QCOMPARE(w.lblChkins->text(), QString::number(stations.size()));
    QCOMPARE(net.lines(w.lstNF), unknown);
    QCOMPARE(net.lines(w.lstSG), suggested);
    // Every entry, accepted or refused, ends with the box emptied and its caret as the window set
    // it up.
    QCOMPARE(w.TxtChkin->text(), QString());
    QCOMPARE(w.TxtChkin->caretSize(), QSize(5, 95));
    QCOMPARE(w.session().checkinCount(), int(stations.size()));
}

void CheckinWindowTest::listedMemberRecordIsWrittenBackUnchanged()
{
    Net net;
    const QByteArray before = net.home.memberBytes();
    const QDateTime written = QFileInfo(net.home.folders().memberFilePath()).lastModified();
    // The write-back stores the same bytes, so only the modification time can show that it wrote;
    // the 20 ms pause lets that time move past the load's.
    QTest::qWait(20);
    net.enter(QStringLiteral("KA5ABX"));
    QCOMPARE(net.home.memberBytes(), before);
    QVERIFY(QFileInfo(net.home.folders().memberFilePath()).lastModified() > written);
    // The first check-in maps to member record 3, the third row of Club.
    QCOMPARE(net.window->session().recordAt(1), 3);
}

void CheckinWindowTest::failedWriteBackIsReported()
{
    Net net;
    // With the file gone the write-back fails, but the station is still checked in and only the
    // status reports the file error.
    QFile::remove(net.home.folders().memberFilePath());
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(net.window->lst1->count(), 1);
    QVERIFY(net.window->lblStatus->text().startsWith(QStringLiteral("\r\nMEMBER FILE ERROR: ")));
    QVERIFY(net.window->lblStatus->isVisible());
}

void CheckinWindowTest::netControlChecksInFirst()
{
    TestHome home;
    home.writeMembers(Club);
    NetIdentity identity;
    identity.NetCtlName = QStringLiteral("JOE");
    identity.NetCtlCall = QStringLiteral("K5ABC");
    // The net control's identity goes into the constructor, and Form_Load checks that station in
    // first, without any sound. The label shows the name and the call three spaces apart.
    frmMain w(home.services(), StartupValues(), identity);
    w.Form_Load();
    QCOMPARE(w.netInfo->lblNetCtl->text(), QStringLiteral("JOE   K5ABC"));
    QCOMPARE(w.lst1->count(), 1);
    QCOMPARE(w.lst1->item(0)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    QVERIFY(home.sounds.played.isEmpty());
}

void CheckinWindowTest::noNetControlGivesOneInvalidEntry()
{
    Net net(Club, true);
    QCOMPARE(net.window->lst1->count(), 0);
    QCOMPARE(net.window->lblStatus->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void CheckinWindowTest::unknownCallFlashesSearchResults()
{
    Net net;
    SearchResultsFrame *frame = net.window->FraSearch;
    net.enter(QStringLiteral("W5QQ"));
    QVERIFY(frame->isFlashing());
    QCOMPARE(frame->Timer2.interval(), 125);
    // The ticks are called directly rather than waited for. At 125 ms each, the ten ticks span
    // 1.25 s: odd ticks hide the frame and even ticks show it, and after the tenth the flash stops
    // with the frame shown.
    for (int tick = 1; tick <= 10; ++tick) {
        frame->Timer2_Timer();
        QCOMPARE(frame->isFlashHidden(), tick % 2 == 1);
    }
    QVERIFY(!frame->isFlashing());
    QVERIFY(!frame->isFlashHidden());
}

void CheckinWindowTest::windowFlashCanBeDisabled()
{
    Net net;
    net.window->menu->mnuOptionsDisableWindowFlash->setChecked(true);
    net.enter(QStringLiteral("W5QQ"));
    QVERIFY(!net.window->FraSearch->isFlashing());
    QCOMPARE(net.window->lstNF->count(), 1);
}

void CheckinWindowTest::newestFourLinesStayInView()
{
    Net net;
    QListWidget *list = net.window->lst1;
    for (const char *call : {"K5ABC", "W5ABC", "KA5ABX", "N5XBC"})
        net.enter(call);
    // Room for four lines, as in the smallest window.
    list->setFixedHeight(list->sizeHintForRow(0) * 4 + 2 * list->frameWidth());
    // Lets the new height take effect before the scroll bar is read. The fifth entry then scrolls
    // by one row, so the newest line stays in view.
    QCoreApplication::processEvents();
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    net.enter(QStringLiteral("K5XYZ"));
    QCOMPARE(list->verticalScrollBar()->value(), 1);
}

void CheckinWindowTest::statusStaysHiddenDuringIdAlert()
{
    Net net;
    // A running Timer1 stands for the ID alert: the status text is still set but kept hidden. The
    // timer is stopped before the window is destroyed.
    net.window->Timer1.start(200);
    net.enter(QStringLiteral("K5ABC"));
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(net.window->lblStatus->text(), QStringLiteral("\r\nDUPLICATE"));
    QVERIFY(!net.window->lblStatus->isVisible());
    net.window->Timer1.stop();
}

void CheckinWindowTest::moreThanAHundredCheckins()
{
    QList<QStringList> many;
    // Makes 150 distinct calls from two letters: i / 26 and i % 26, so i = 0 gives K5AA and i =
    // 149 gives K5FT.
    for (int i = 0; i < 150; ++i)
        many.append({QStringLiteral("K5%1%2").arg(QChar(u'A' + i / 26)).arg(QChar(u'A' + i % 26)), QStringLiteral("N%1").arg(i)});
    many.append({"**EOF*"});
    Net net(many);
    for (int i = 0; i < 150; ++i) {
        net.window->TxtChkin->setText(many[i][0]);
        // Calls the key handler with Return's code directly, which skips typing 150 calls key by
        // key.
        net.window->txtChkin_KeyDown(13, 0);
    }
    QCOMPARE(net.window->lst1->count(), 150);
    QCOMPARE(net.window->lblChkins->text(), QStringLiteral("150"));
    // Slots past 100 are checked, so the session's record table must hold more than a hundred
    // entries.
    QCOMPARE(net.window->session().recordAt(101), 101);
    QCOMPARE(net.window->session().recordAt(150), 150);
}

void CheckinWindowTest::stationListClicksEnableEditing()
{
    Net net;
    frmMain &w = *net.window;
    net.enter(QStringLiteral("K5ABC"));
    QVERIFY(!w.menu->mnuEditEdit->isEnabled());
    QVERIFY(!w.menu->mnuEditDelete->isEnabled());
    const QRect line = w.lst1->visualItemRect(w.lst1->item(0));
    // A click on the first line enables Edit and Delete and selects row 0, and the focus goes back
    // to the check-in box.
    QTest::mouseClick(w.lst1->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(w.menu->mnuEditEdit->isEnabled());
    QVERIFY(w.menu->mnuEditDelete->isEnabled());
    QCOMPARE(w.lst1->currentRow(), 0);
    QVERIFY(w.TxtChkin->hasFocus());
}

void CheckinWindowTest::rightPressOpensEditMenuWithoutAdd()
{
    Net net;
    frmMain &w = *net.window;
    bool addEnabledInMenu = true;
    bool menuShown = false;
    // The popup blocks inside mousePress, so a single-shot timer inspects and closes it from
    // within the menu's own loop. Both flags start at the failing value, so a menu that never
    // opens fails the test.
    QTimer::singleShot(50, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = popup == w.menu->mnuEdit;
            addEnabledInMenu = w.menu->mnuEditAdd->isEnabled();
            popup->close();
        }
    });
    QTest::mousePress(w.lst1->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(menuShown);
    QVERIFY(!addEnabledInMenu);
    QVERIFY(!w.menu->mnuEditAdd->isEnabled());   // stays off until a press of another button
    QVERIFY(w.menu->mnuChgCtl->isEnabled());
    QTest::mousePress(w.lst1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.menu->mnuEditAdd->isEnabled());
}

void CheckinWindowTest::clearEmptiesSearchResults()
{
    Net net;
    frmMain &w = *net.window;
    net.enter(QStringLiteral("K5AXC"));
    // AddPending is set and the focus is moved away by hand, so the test shows that the clear
    // resets both.
    w.AddPending = true;
    w.lst1->setFocus();
    QTest::mouseClick(w.FraSearch->cmdHide, Qt::LeftButton);
    QCOMPARE(w.lstNF->count(), 0);
    QCOMPARE(w.lstSG->count(), 0);
    QCOMPARE(w.lblStatus->text(), QString());
    QVERIFY(!w.AddPending);
    QVERIFY(w.TxtChkin->hasFocus());
    // With nothing to clear it still works and leaves the status empty.
    w.cmdHide_Click();
    QCOMPARE(w.lblStatus->text(), QString());
}

void CheckinWindowTest::powerTallies()
{
    Net net;
    QLabel *c = net.window->netInfo->lblPwrC;
    QLabel *e = net.window->netInfo->lblPwrE;
    // A right press on a zero tally leaves it at zero instead of going below.
    QTest::mousePress(c, Qt::RightButton);
    QCOMPARE(c->text(), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        QTest::mousePress(c, Qt::LeftButton);
    QCOMPARE(c->text(), QStringLiteral("3"));
    // A quick double click arrives as a press and a double click: both count.
    QTest::mousePress(e, Qt::LeftButton);
    // The press counts once and the hand-built double-click event counts again, which makes 2.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &doubleClick);
    QCOMPARE(e->text(), QStringLiteral("2"));
    QTest::mousePress(e, Qt::RightButton);
    QCOMPARE(e->text(), QStringLiteral("1"));
    QCOMPARE(c->text(), QStringLiteral("3"));
}

void CheckinWindowTest::membersFigureColours_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("style");
    // 351 has no colour, so yellow is tied to a count of exactly 350 and does not mark a range
    // starting there.
    QTest::newRow("349") << 349 << "";
    QTest::newRow("350 yellow") << 350 << "color: rgb(255, 255, 0);";
    QTest::newRow("351") << 351 << "";
    QTest::newRow("390 red") << 390 << "color: rgb(255, 0, 0);";
}

void CheckinWindowTest::membersFigureColours()
{
    QFETCH(int, count);
    QFETCH(QString, style);
    QList<QStringList> members;
    for (int i = 0; i < count; ++i)
        members.append({QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260))});
    members.append({"**EOF*"});
    Net net(members);
    QCOMPARE(net.window->lblMembers->text(), QString::number(count));
    QCOMPARE(net.window->lblMembers->styleSheet(), style);
}

void CheckinWindowTest::unreadableMemberFileIsReported()
{
    TestHome home;
    // A folder at the member file's path cannot be read, so the load raises one critical dialog,
    // puts the file error in the status and shows 0 members.
    QDir().mkpath(home.folders().memberFilePath());
    frmMain w(home.services());
    w.menu->mnuOptionsDisableAutoInsert->setChecked(true);
    w.Form_Load();
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked[0].icon, Dialogs::Icon::Critical);
    QVERIFY(w.lblStatus->text().startsWith(QStringLiteral("\r\nMEMBER FILE ERROR: ")));
    QCOMPARE(w.lblMembers->text(), QStringLiteral("0"));
}

void CheckinWindowTest::menuShortcutsWorkInCheckinBox()
{
    Net net;
    QSignalSpy add(net.window->menu->mnuEditAdd, &QAction::triggered);
    QSignalSpy exit(net.window->menu->mnuFileExit, &QAction::triggered);
    QTest::keyClicks(net.window->TxtChkin, QStringLiteral("K5"));
    // Exit first: Add then takes the focus to the editor, away from the check-in box.
    QTest::keyClick(net.window->TxtChkin, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(net.window->TxtChkin, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(add.count(), 1);
    QCOMPARE(exit.count(), 1);
    // Ctrl+X reaches the menu's Exit action and not the line edit's cut, as the text that is left
    // shows.
    QCOMPARE(net.window->TxtChkin->text(), QStringLiteral("K5"));   // not cut
}

void CheckinWindowTest::controlsSayWhatTheyAre()
{
    Net net;
    // Screen readers get these names; the status's name, on the last line, drops the leading
    // "\r\n" of its text.
    QCOMPARE(net.window->TxtChkin->accessibleName(), QStringLiteral("Call sign"));
    QCOMPARE(net.window->lst1->accessibleName(), QStringLiteral("Stations in the net"));
    QCOMPARE(net.window->lstNF->accessibleName(), QStringLiteral("Unknown calls"));
    QCOMPARE(net.window->lstSG->accessibleName(), QStringLiteral("Suggested members"));
    net.enter(QStringLiteral("W5QQ"));
    QCOMPARE(net.window->lblStatus->accessibleName(), QStringLiteral("W5QQ NOT FOUND"));
}
