/*
 * Drives a whole main window through its check-in box, menus and lists, checking what each entry
 * leaves behind: the status line, the sounds played, the station, unknown-call and suggestion
 * lists, the figures and the session's records. Each test builds a Net, which writes a member file
 * into a TestHome, loads a window over it and gives the call box the focus; enter() then types a
 * call and Return as a user would. Sounds, dialogs and the clock are read or set through the
 * TestHome. A few tests build a MainWindow with a NetIdentity directly to check what loading does
 * with a net control.
 */
#include "CheckinWindowTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/NetInfoPanel.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "checkin/CheckinDesk.h"
#include "checkin/SearchResultsPanel.h"
#include "widgets/WideCaretLineEdit.h"
#include "timing/IdentificationTimer.h"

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

using namespace MainWindowParts;

namespace {

// Rows are call, name and QTH. N5XBC has no QTH and K5XYZ has neither name nor QTH. Every member
// list in this file ends with an "**EOF*" row.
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
    // With autoInsert true and no net control, loading makes one invalid empty entry (see
    // noNetControlGivesOneInvalidEntry). The default therefore turns it off, so each test starts
    // with no status and no sounds. Both options are set before load() so that load sees them.
    explicit Net(const QList<QStringList> &members = Club, bool autoInsert = false)
    {
        home.writeMembers(members);
        window = std::make_unique<MainWindow>(home.services());
        window->menu().disableAutoInsert->setChecked(!autoInsert);
        window->menu().disableEnterKeyDing->setChecked(true);
        window->load();
        window->show();
        // Key clicks only reach the box once the window is active.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        callBox(*window)->setFocus();
    }

    // Types the text as key clicks, so it passes the box's filter, then presses Return to make the
    // entry.
    void enter(const QString &typed)
    {
        QTest::keyClicks(callBox(*window), typed);
        QTest::keyClick(callBox(*window), Qt::Key_Return);
    }

    QStringList lines(QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // Declared before window, so the window, built from home's services, is destroyed first.
    TestHome home;
    std::unique_ptr<MainWindow> window;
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

    // The leading space in each station line is part of the expected text, and the entry
    // upper-cases and trims the typed " k5abc ".
    QTest::newRow("member, typed in lower case between spaces")
        << QStringList{" k5abc "} << "" << QStringList{} << QStringList{" K5ABC JOE MOBILE"}
        << QStringList{} << QStringList{};
    // An empty field still takes its separating space: N5XBC ends in one trailing space and K5XYZ
    // in two.
    QTest::newRow("empty and missing name and QTH")
        << QStringList{"N5XBC", "K5XYZ"} << "" << QStringList{} << QStringList{" N5XBC CAL ", " K5XYZ  "}
        << QStringList{} << QStringList{};
    // A refused call is shown after "\r\n" with two spaces before INVALID CALL; with nothing typed
    // only the two spaces remain.
    QTest::newRow("empty entry")
        << QStringList{""} << "\r\n  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    QTest::newRow("invalid call keeps what it was typed as")
        << QStringList{"ve3abc"} << "\r\nVE3ABC  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    // The box drops ";" so the entry is K5AB, which is not a member. Its look-alikes K5ABC, W5ABC
    // and KA5ABX are suggested, and tada.wav plays instead of ding.wav.
    QTest::newRow("punctuation never reaches the box")
        << QStringList{"k5a;b"} << "\r\nK5AB NOT FOUND" << QStringList{"tada.wav"} << QStringList{}
        << QStringList{"K5AB"} << QStringList{"K5ABC", "W5ABC", "KA5ABX"};
    QTest::newRow("too long")
        << QStringList{"K5ABCDE"} << "\r\nK5ABCDE  INVALID CALL" << QStringList{"ding.wav"} << QStringList{}
        << QStringList{} << QStringList{};
    QTest::newRow("duplicate")
        << QStringList{"K5ABC", "K5ABC"} << "\r\nDUPLICATE" << QStringList{"ding.wav"} << QStringList{" K5ABC JOE MOBILE"}
        << QStringList{} << QStringList{};
    // Only the refused empty entry dings; the accepted W5ABC plays nothing and clears the status.
    QTest::newRow("success after a refusal clears the status")
        << QStringList{"", "W5ABC"} << "" << QStringList{"ding.wav"} << QStringList{" W5ABC ANN AUSTIN"}
        << QStringList{} << QStringList{};
    QTest::newRow("unknown call with look-alikes")
        << QStringList{"K5AXC"} << "\r\nK5AXC NOT FOUND" << QStringList{"tada.wav"} << QStringList{}
        << QStringList{"K5AXC"} << QStringList{"K5ABC", "W5ABC", "KA5ABX"};
    // Each unknown call is appended to the list and the status shows the latest one. Neither W5Q
    // nor N7Z has look-alikes, so suggestions stay empty.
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

    MainWindow &w = *net.window;
    QCOMPARE(statusLabel(w)->text(), status);
    // Visibility is checked only for non-empty status, since an empty status line may be hidden or
    // shown.
    if (!status.isEmpty())
        QVERIFY(statusLabel(w)->isVisible());
    QCOMPARE(net.home.sounds.played, sounds);
    QCOMPARE(net.lines(stationsList(w)), stations);
    // The check-ins figure, the station list and the session count must all agree after every row.
    QCOMPARE(checkinsFigure(w)->text(), QString::number(stations.size()));
    QCOMPARE(net.lines(unknownCalls(w)), unknown);
    QCOMPARE(net.lines(suggestions(w)), suggested);
    // The box is emptied after each entry, whether it was accepted or refused.
    QCOMPARE(callBox(w)->text(), QString());
    QCOMPARE(callBox(w)->caretSize(), QSize(5, 95));
    QCOMPARE(w.session().checkinCount(), int(stations.size()));
}

void CheckinWindowTest::listedMemberRecordIsWrittenBackUnchanged()
{
    Net net;
    // Bytes and modification time are taken before the entry. The 20 ms wait lets a rewrite get a
    // later time.
    const QByteArray before = net.home.memberBytes();
    const QDateTime written = QFileInfo(net.home.folders().memberFilePath()).lastModified();
    QTest::qWait(20);
    net.enter(QStringLiteral("KA5ABX"));
    // Same bytes but a newer time means the record was rewritten with its content unchanged.
    QCOMPARE(net.home.memberBytes(), before);
    QVERIFY(QFileInfo(net.home.folders().memberFilePath()).lastModified() > written);
    // The first check-in maps to record 3, since KA5ABX is the third row of Club.
    QCOMPARE(net.window->session().recordAt(1), 3);
}

void CheckinWindowTest::failedWriteBackIsReported()
{
    Net net;
    // Removing the file after load makes only the write-back fail; the station is still listed and
    // the error goes to the status line.
    QFile::remove(net.home.folders().memberFilePath());
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(stationsList(*net.window)->count(), 1);
    QVERIFY(statusLabel(*net.window)->text().startsWith(QStringLiteral("\r\nMEMBER FILE ERROR: ")));
    QVERIFY(statusLabel(*net.window)->isVisible());
}

void CheckinWindowTest::netControlChecksInFirst()
{
    TestHome home;
    home.writeMembers(Club);
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    // Not shown. Loading with a net control checks that station in first without a sound, and the
    // label puts three spaces between name and call.
    MainWindow w(home.services(), StartupValues(), identity);
    w.load();
    QCOMPARE(netControlLabel(w)->text(), QStringLiteral("JOE   K5ABC"));
    QCOMPARE(stationsList(w)->count(), 1);
    QCOMPARE(stationsList(w)->item(0)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    QVERIFY(home.sounds.played.isEmpty());
}

void CheckinWindowTest::noNetControlGivesOneInvalidEntry()
{
    // Auto-insert on with no net control gives one empty entry: nothing listed, INVALID CALL and
    // one ding.
    Net net(Club, true);
    QCOMPARE(stationsList(*net.window)->count(), 0);
    QCOMPARE(statusLabel(*net.window)->text(), QStringLiteral("\r\n  INVALID CALL"));
    QCOMPARE(net.home.sounds.played, QStringList{"ding.wav"});
}

void CheckinWindowTest::unknownCallFlashesSearchResults()
{
    Net net;
    SearchResultsPanel *frame = searchPanel(*net.window);
    net.enter(QStringLiteral("W5QQ"));
    QVERIFY(frame->isFlashing());
    QCOMPARE(frame->flashInterval(), 125);
    // flashStep is called directly instead of waiting on the 125 ms timer. Odd steps hide the
    // panel and even steps show it, and after the tenth the flash stops with the panel visible.
    for (int tick = 1; tick <= 10; ++tick) {
        frame->flashStep();
        QCOMPARE(frame->isFlashHidden(), tick % 2 == 1);
    }
    QVERIFY(!frame->isFlashing());
    QVERIFY(!frame->isFlashHidden());
}

void CheckinWindowTest::windowFlashCanBeDisabled()
{
    Net net;
    net.window->menu().disableWindowFlash->setChecked(true);
    net.enter(QStringLiteral("W5QQ"));
    QVERIFY(!searchPanel(*net.window)->isFlashing());
    // With the flash off, the unknown call is still listed.
    QCOMPARE(unknownCalls(*net.window)->count(), 1);
}

void CheckinWindowTest::newestFourLinesStayInView()
{
    Net net;
    QListWidget *list = stationsList(*net.window);
    for (const char *call : {"K5ABC", "W5ABC", "KA5ABX", "N5XBC"})
        net.enter(call);
    // Room for four lines, as in the smallest window.
    list->setFixedHeight(list->sizeHintForRow(0) * 4 + 2 * list->frameWidth());
    QCoreApplication::processEvents();
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    net.enter(QStringLiteral("K5XYZ"));
    // The fifth entry moves the scroll bar from 0 to 1, keeping the newest four lines in view.
    QCOMPARE(list->verticalScrollBar()->value(), 1);
}

void CheckinWindowTest::statusStaysHiddenDuringIdAlert()
{
    Net net;
    // An identification alert is running: "ID TIME" blinks where the status line was.
    net.home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(19, 9, 0));
    net.window->identificationTimer().checkClock();
    QVERIFY(net.window->identificationTimer().isAlertRunning());
    net.enter(QStringLiteral("K5ABC"));
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(statusLabel(*net.window)->text(), QStringLiteral("\r\nDUPLICATE"));
    // The duplicate still sets the status text, but the label stays hidden while the alert runs.
    QVERIFY(!statusLabel(*net.window)->isVisible());
    // Stopping the alert keeps its timer from running past this test.
    net.window->identificationTimer().stop();
}

void CheckinWindowTest::moreThanAHundredCheckins()
{
    QList<QStringList> many;
    for (int i = 0; i < 150; ++i)
        many.append({QStringLiteral("K5%1%2").arg(QChar(u'A' + i / 26)).arg(QChar(u'A' + i % 26)), QStringLiteral("N%1").arg(i)});
    many.append({"**EOF*"});
    Net net(many);
    for (int i = 0; i < 150; ++i) {
        // Setting the text and calling enterCall directly skips typing 150 calls key by key.
        callBox(*net.window)->setText(many[i][0]);
        net.window->checkinDesk().enterCall();
    }
    QCOMPARE(stationsList(*net.window)->count(), 150);
    QCOMPARE(checkinsFigure(*net.window)->text(), QStringLiteral("150"));
    // Members are entered in file order, so check-in n maps to record n, past 100 as well.
    QCOMPARE(net.window->session().recordAt(101), 101);
    QCOMPARE(net.window->session().recordAt(150), 150);
}

void CheckinWindowTest::stationListClicksEnableEditing()
{
    Net net;
    MainWindow &w = *net.window;
    net.enter(QStringLiteral("K5ABC"));
    QVERIFY(!w.menu().editMember->isEnabled());
    QVERIFY(!w.menu().deleteMember->isEnabled());
    const QRect line = stationsList(w)->visualItemRect(stationsList(w)->item(0));
    // A click on the first line selects it, enables Edit and Delete, and hands the focus back to
    // the call box.
    QTest::mouseClick(stationsList(w)->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(w.menu().editMember->isEnabled());
    QVERIFY(w.menu().deleteMember->isEnabled());
    QCOMPARE(stationsList(w)->currentRow(), 0);
    QVERIFY(callBox(w)->hasFocus());
}

void CheckinWindowTest::rightPressOpensEditMenuWithoutAdd()
{
    Net net;
    MainWindow &w = *net.window;
    bool addEnabledInMenu = true;
    bool menuShown = false;
    // The context menu's event loop blocks inside mousePress, so a timer inspects and closes the
    // popup while it is open.
    QTimer::singleShot(50, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = popup == w.menu().editMenu;
            addEnabledInMenu = w.menu().addMember->isEnabled();
            popup->close();
        }
    });
    QTest::mousePress(stationsList(w)->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(menuShown);
    QVERIFY(!addEnabledInMenu);
    QVERIFY(!w.menu().addMember->isEnabled());   // stays off until a press of another button
    QVERIFY(w.menu().changeNetManager->isEnabled());
    // A left press anywhere in the list turns Add back on.
    QTest::mousePress(stationsList(w)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.menu().addMember->isEnabled());
}

void CheckinWindowTest::clearEmptiesSearchResults()
{
    Net net;
    MainWindow &w = *net.window;
    net.enter(QStringLiteral("K5AXC"));
    // A pending add is set by hand so the test can check that clearing cancels it.
    w.session().addPending = true;
    stationsList(w)->setFocus();
    // The focus is moved away first so that the check that clearing returns it to the call box
    // means something.
    QTest::mouseClick(part<QPushButton>(w, "cmdHide"), Qt::LeftButton);
    QCOMPARE(unknownCalls(w)->count(), 0);
    QCOMPARE(suggestions(w)->count(), 0);
    QCOMPARE(statusLabel(w)->text(), QString());
    QVERIFY(!w.session().addPending);
    QVERIFY(callBox(w)->hasFocus());
    // With nothing to clear it still works and leaves the status empty.
    w.checkinDesk().clearSearchResults();
    QCOMPARE(statusLabel(w)->text(), QString());
}

void CheckinWindowTest::powerTallies()
{
    Net net;
    QLabel *c = part<QLabel>(*net.window, "lblPwrC");
    QLabel *e = part<QLabel>(*net.window, "lblPwrE");
    // A right press takes one off but not below zero, so C stays at 0; each left press adds one.
    QTest::mousePress(c, Qt::RightButton);
    QCOMPARE(c->text(), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        QTest::mousePress(c, Qt::LeftButton);
    QCOMPARE(c->text(), QStringLiteral("3"));
    // A quick double click arrives as a press and a double click: both count.
    QTest::mousePress(e, Qt::LeftButton);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &doubleClick);
    QCOMPARE(e->text(), QStringLiteral("2"));
    QTest::mousePress(e, Qt::RightButton);
    // E goes from 2 to 1 with a right press, and C's 3 is untouched: the two tallies are separate.
    QCOMPARE(e->text(), QStringLiteral("1"));
    QCOMPARE(c->text(), QStringLiteral("3"));
}

void CheckinWindowTest::membersFigureColours_data()
{
    QTest::addColumn<int>("count");
    // Rows with an invalid colour expect blue (0, 0, 255), as substituted in the comparison below.
    QTest::addColumn<QColor>("colour"); // invalid: the design's blue
    QTest::newRow("349") << 349 << QColor();
    QTest::newRow("350 yellow") << 350 << QColor(255, 255, 0);
    QTest::newRow("351") << 351 << QColor();
    QTest::newRow("390 red") << 390 << QColor(255, 0, 0);
}

void CheckinWindowTest::membersFigureColours()
{
    QFETCH(int, count);
    QFETCH(QColor, colour);
    QList<QStringList> members;
    for (int i = 0; i < count; ++i)
        members.append({QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260))});
    members.append({"**EOF*"});
    Net net(members);
    QCOMPARE(membersFigure(*net.window)->text(), QString::number(count));
    // In the palette, where the Member Color command finds it.
    QCOMPARE(membersFigure(*net.window)->palette().color(QPalette::WindowText), colour.isValid() ? colour : QColor(0, 0, 255));
    // No style sheet is set, so the palette alone carries the colour.
    QCOMPARE(membersFigure(*net.window)->styleSheet(), QString());
}

void CheckinWindowTest::unreadableMemberFileIsReported()
{
    TestHome home;
    // A directory at the member file's path makes the read fail.
    QDir().mkpath(home.folders().memberFilePath());
    MainWindow w(home.services());
    w.menu().disableAutoInsert->setChecked(true);
    w.load();
    // The failure is reported once, as a critical dialog, and leaves zero members.
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked[0].icon, Dialogs::Icon::Critical);
    QVERIFY(statusLabel(w)->text().startsWith(QStringLiteral("\r\nMEMBER FILE ERROR: ")));
    QCOMPARE(membersFigure(w)->text(), QStringLiteral("0"));
}

void CheckinWindowTest::menuShortcutsWorkInCheckinBox()
{
    Net net;
    QSignalSpy add(net.window->menu().addMember, &QAction::triggered);
    QSignalSpy exit(net.window->menu().exit, &QAction::triggered);
    QTest::keyClicks(callBox(*net.window), QStringLiteral("K5"));
    // Exit first: Add then takes the focus to the editor, away from the check-in box.
    QTest::keyClick(callBox(*net.window), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(callBox(*net.window), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(add.count(), 1);
    QCOMPARE(exit.count(), 1);
    // Ctrl+X goes to the Exit action, not to cutting the box's text.
    QCOMPARE(callBox(*net.window)->text(), QStringLiteral("K5"));   // not cut
}

void CheckinWindowTest::controlsSayWhatTheyAre()
{
    Net net;
    QCOMPARE(callBox(*net.window)->accessibleName(), QStringLiteral("Call sign"));
    QCOMPARE(stationsList(*net.window)->accessibleName(), QStringLiteral("Stations in the net"));
    QCOMPARE(unknownCalls(*net.window)->accessibleName(), QStringLiteral("Unknown calls"));
    QCOMPARE(suggestions(*net.window)->accessibleName(), QStringLiteral("Suggested members"));
    net.enter(QStringLiteral("W5QQ"));
    // The status label's accessible name is its text without the leading line break.
    QCOMPARE(statusLabel(*net.window)->accessibleName(), QStringLiteral("W5QQ NOT FOUND"));
}

void CheckinWindowTest::pastedCallLosesSurroundingWhiteSpace_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line break after") << "k5abc\n";
    QTest::newRow("tab before") << "\tK5ABC";
    QTest::newRow("no-break space after") << "K5ABC\u00a0";
    QTest::newRow("thin space before") << "\u2009K5ABC";
}

void CheckinWindowTest::pastedCallLosesSurroundingWhiteSpace()
{
    QFETCH(QString, pasted);
    Net net;
    MainWindow &w = *net.window;
    // insert() bypasses the key filter's typing path. The line break, tab and Unicode spaces are
    // still stripped, and lower case k5abc is accepted.
    callBox(w)->insert(pasted);
    QTest::keyClick(callBox(w), Qt::Key_Return);
    QCOMPARE(net.lines(stationsList(w)), QStringList{" K5ABC JOE MOBILE"});
    QCOMPARE(statusLabel(w)->text(), QString());
}

void CheckinWindowTest::longTextNeverWidensTheWindow()
{
    Net net;
    MainWindow &w = *net.window;
    const int width = w.width();
    // A 500-character entry is refused, and the status line must not force the window wider than
    // it was.
    net.enter(QString(500, QLatin1Char('A')));
    QVERIFY(statusLabel(w)->text().endsWith(QStringLiteral("INVALID CALL")));
    QApplication::processEvents();
    QCOMPARE(w.width(), width);
    QVERIFY(w.minimumSizeHint().width() <= width);

    NetIdentity identity;
    identity.netControlName = QString(150, QLatin1Char('N'));
    identity.netControlCall = QStringLiteral("K5ABC");
    identity.netManagerName = QString(150, QLatin1Char('M'));
    // A second window with 150-character names must fit the same width, and the label still holds
    // the full name.
    MainWindow named(net.home.services(), StartupValues(), identity);
    named.load();
    named.show();
    QApplication::processEvents();
    QVERIFY(named.width() <= width);
    QCOMPARE(netControlLabel(named)->text(), identity.netControlName + QStringLiteral("   K5ABC"));
}

void CheckinWindowTest::figuresSayTheirValues()
{
    Net net;
    MainWindow &w = *net.window;
    QCOMPARE(checkinsFigure(w)->accessibleName(), QStringLiteral("Check ins: 0"));
    net.enter(QStringLiteral("K5ABC"));
    net.enter(QStringLiteral("W5ABC"));
    QCOMPARE(checkinsFigure(w)->accessibleName(), QStringLiteral("Check ins: 2"));
    // Club has five members; the "**EOF*" row is not counted.
    QCOMPARE(membersFigure(w)->accessibleName(), QStringLiteral("Members: 5"));

    NetIdentity identity;
    identity.netControlName = QStringLiteral("JANE");
    identity.netControlCall = QStringLiteral("W5JJ");
    MainWindow withNetControl(net.home.services(), StartupValues(), identity);
    withNetControl.load();
    QCOMPARE(netControlLabel(withNetControl)->accessibleName(), QStringLiteral("Net control: JANE W5JJ"));
}

void CheckinWindowTest::keyboardReachesTalliesAndStationCommands()
{
    Net net;
    MainWindow &w = *net.window;
    QLabel *e = part<QLabel>(w, "lblPwrE");
    // StrongFocus lets the tally take keyboard focus. Plus and Up each add one and Down takes one
    // off, so 0 + 1 + 1 − 1 = 1.
    QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(e, Qt::Key_Plus);
    QTest::keyClick(e, Qt::Key_Up);
    QTest::keyClick(e, Qt::Key_Down);
    QCOMPARE(e->text(), QStringLiteral("1"));
    QCOMPARE(e->accessibleName(), QStringLiteral("Power E tally: 1"));

    net.enter(QStringLiteral("K5ABC"));
    stationsList(w)->setFocus();
    stationsList(w)->setCurrentRow(0);
    bool menuShown = false;
    QTimer::singleShot(50, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = popup == w.menu().editMenu && !w.menu().addMember->isEnabled();
            popup->close();
        }
    });
    // Shift+F10 opens the same edit menu from the keyboard, with Add disabled as for a right
    // press.
    QTest::keyClick(stationsList(w), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(menuShown);
}
