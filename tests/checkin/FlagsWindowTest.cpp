/*
 * Drives the real main window through keystrokes and menu actions to check how station flags are
 * typed, shown, stored and refused. Each test builds a fresh Net fixture. The fixture writes the
 * club flag definitions and a member file into a TestHome, opens and loads a MainWindow, and puts
 * focus in the call box, where enter() and key() then send keys. Results are read three ways: the
 * list line's text, the short marks held in the item's MarksRole data, and the flags text in the
 * window's journal. This lets a test see that the display and the stored state agree.
 */
#include "FlagsWindowTest.h"

#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "checkin/StationLineDelegate.h"
#include "checkin/StationLineMarks.h"
#include "journal/NetJournal.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QHash>
#include <QListWidget>
#include <QTest>

using namespace MainWindowParts;

namespace {

// The member file each Net loads unless told otherwise. Rows are call, name and place, and the
// last row has a single field. callsWithASlash inserts at index 1 so that row stays last.
const QList<QStringList> Club = {
    {"K5ABC", "JOE", "MOBILE"},
    {"W5ABC", "ANN", "AUSTIN"},
    {"KA5ABX", "BEN", "WACO"},
    {"**EOF*"},
};

// Owns the home and the window for one test. window is declared after home, so it is destroyed
// first, while the home it was built from still exists.
class Net
{
public:
    // Settings and members are written into the home before the window is created from its
    // services and loaded. Waiting for the window to become active gives it keyboard focus before
    // the test types. The wait's result is discarded, so a window that never activates does not
    // stop the test here.
    explicit Net(const QString &clubFlags = QStringLiteral("E=EOC staff"), const QList<QStringList> &members = Club)
    {
        home.settings.writeSetting(QStringLiteral("Flags"), QStringLiteral("Club"), clubFlags);
        home.writeMembers(members);
        window = std::make_unique<MainWindow>(home.services());
        window->menu().disableAutoInsert->setChecked(true);
        window->menu().disableEnterKeyDing->setChecked(true);
        window->load();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        callBox(*window)->setFocus();
    }

    // Submits an entry the way an operator does: it types the text, then presses Return.
    void enter(const QString &typed)
    {
        QTest::keyClicks(callBox(*window), typed);
        QTest::keyClick(callBox(*window), Qt::Key_Return);
    }
    void key(Qt::Key key) { QTest::keyClick(callBox(*window), key); }

    // Positions are 1-based, so line(1) is item 0. The position must name an existing line,
    // because QListWidget::item returns null past the end.
    QListWidgetItem *line(int position) const { return stationsList(*window)->item(position - 1); }
    // Reads the StationLineMarks stored under MarksRole and joins its short marks with single
    // spaces. For example, M and T give "M T", and a line with no flags gives an empty string.
    QString marks(int position) const
    {
        return line(position)->data(StationLineDelegate::MarksRole).value<StationLineMarks>().shortMarks().join(u' ');
    }
    // The flags the journal holds for each line, as stored.
    QStringList journalled() const
    {
        QStringList flags;
        for (const JournalStation &station : window->journal().net().stations)
            flags << station.flags.toText();
        return flags;
    }

    TestHome home;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Flags follow the call after slashes, in either case, with several allowed on one entry. /R takes
// the next word as the relaying call. The expected marks follow a fixed order, not the typing
// order: the relay first and the club's E last.
void FlagsWindowTest::typedFlagsShowBesideTheLine()
{
    Net net;
    // Lower-case input is accepted, and the line shows the call in capitals.
    net.enter(QStringLiteral("k5abc /m /t"));
    // Two flags on one entry, with the relay call between them.
    net.enter(QStringLiteral("W5ABC /R KA5ABX /E"));
    // The lines (and so the session log) stay as they always were; the flags go beside them.
    QCOMPARE(net.line(1)->text(), QStringLiteral(" K5ABC JOE MOBILE"));
    QCOMPARE(net.line(2)->text(), QStringLiteral(" W5ABC ANN AUSTIN"));
    QCOMPARE(net.marks(1), QStringLiteral("M T"));
    QCOMPARE(net.marks(2), QStringLiteral("R KA5ABX E"));
    // The accessible text spells the flags out and uses the description given to E in the club
    // flags setting.
    QCOMPARE(net.line(2)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("W5ABC ANN AUSTIN: relayed by KA5ABX, EOC staff"));
    // In storage, M and T become "MT", and a relay with E becomes "RE" followed by the relay call.
    QCOMPARE(net.journalled(), (QStringList{"MT", "RE KA5ABX"}));

    // A recheck with traffic: still DUPLICATE, the flag is added, the recheck counted.
    net.enter(QStringLiteral("W5ABC /T"));
    QVERIFY(statusLabel(*net.window)->text().contains(QStringLiteral("DUPLICATE")));
    QCOMPARE(net.marks(2), QStringLiteral("R KA5ABX T E"));
    QCOMPARE(stationsList(*net.window)->count(), 2);
    // The repeat entry adds no line; it is kept as a recheck.
    QCOMPARE(net.window->journal().net().rechecks.size(), 1);
}

// Each row is an entry the flag parser refuses, paired with the exact status expected. In the
// relay row, /R has no call after it.
void FlagsWindowTest::refusedFlagsKeepTheEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("status");
    QTest::newRow("unknown letter") << "K5ABC /X" << "UNKNOWN FLAG /X";
    QTest::newRow("relay without a call") << "K5ABC /R" << "RELAY NEEDS THE RELAYING STATION'S CALL: /R W1XYZ";
}

void FlagsWindowTest::refusedFlagsKeepTheEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, status);
    Net net;
    net.enter(typed);
    // Nothing is checked in and the typed text stays to be mended.
    QCOMPARE(stationsList(*net.window)->count(), 0);
    QCOMPARE(callBox(*net.window)->text(), typed);
    QCOMPARE(statusLabel(*net.window)->text().trimmed(), status);
    QVERIFY(net.window->journal().net().stations.isEmpty());
}

// A slash inside a word is part of the call and is judged by the club's call rules. A slash after
// a space starts flags. member decides whether the slashed call is in the member file.
void FlagsWindowTest::callsWithASlash_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("member");   // K5A/B is in the member file
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("status");
    QTest::newRow("member") << "k5a/b" << true << " K5A/B PAT PORTABLE" << "" << "" << "";
    QTest::newRow("member with a flag") << "k5a/b /m" << true << " K5A/B PAT PORTABLE" << "M" << "" << "";
    QTest::newRow("member with flags and a relay") << "K5A/B /TR W5ABC" << true << " K5A/B PAT PORTABLE"
                                                   << "R W5ABC T" << "" << "";
    // Flags on an unlisted call are dropped, not refused. The call goes to the unknown list, and
    // the status carries both messages.
    QTest::newRow("not a member") << "k5a/b" << false << "" << "" << "K5A/B" << "K5A/B NOT FOUND";
    QTest::newRow("not a member, with a flag") << "K5A/B /M" << false << "" << "" << "K5A/B"
                                               << "K5A/B NOT FOUND  FLAGS KEPT ONLY FOR LISTED STATIONS";
    // The club's call rules still decide: these are calls, refused as calls, never as flags.
    QTest::newRow("designator past the rules") << "w1aw/4" << true << "" << "" << "" << "W1AW/4  INVALID CALL";
    QTest::newRow("prefix past the rules") << "KH6/K5ABC /M" << true << "" << "" << "" << "KH6/K5ABC  INVALID CALL";
    // With no space before the slash, the M is read as part of the call, which the call rules then
    // refuse.
    QTest::newRow("flag run onto the call") << "K5ABC/M" << true << "" << "" << "" << "K5ABC/M  INVALID CALL";
}

void FlagsWindowTest::callsWithASlash()
{
    QFETCH(QString, typed);
    QFETCH(bool, member);
    QFETCH(QString, listed);
    QFETCH(QString, marks);
    QFETCH(QString, unknown);
    QFETCH(QString, status);
    QList<QStringList> members = Club;
    if (member)
        members.insert(1, {"K5A/B", "PAT", "PORTABLE"});
    Net net(QStringLiteral("E=EOC staff"), members);
    net.enter(typed);

    // Whatever the outcome, the entry is taken: the box is ready for the next call.
    QCOMPARE(callBox(*net.window)->text(), QString());
    // Compared after simplified() so that runs of spaces between two messages do not matter.
    QCOMPARE(statusLabel(*net.window)->text().simplified(), status.simplified());
    QCOMPARE(stationsList(*net.window)->count(), listed.isEmpty() ? 0 : 1);
    if (!listed.isEmpty()) {
        QCOMPARE(net.line(1)->text(), listed);
        QCOMPARE(net.marks(1), marks);
    }
    // An unlisted call appears once in the unknown list. A call refused by the rules appears
    // nowhere.
    QCOMPARE(unknownCalls(*net.window)->count(), unknown.isEmpty() ? 0 : 1);
    if (!unknown.isEmpty())
        QCOMPARE(unknownCalls(*net.window)->item(0)->text(), unknown);

    // The next call goes in on its own.
    net.enter(QStringLiteral("W5ABC"));
    // The new line is looked up as the last one, which works whether or not the first entry added
    // a line.
    QCOMPARE(net.line(stationsList(*net.window)->count())->text(), QStringLiteral(" W5ABC ANN AUSTIN"));
}

// The flag keys act on the most recent entry, and a duplicate entry also counts as one. A line
// selected in the list takes precedence. Each key toggles its flag.
void FlagsWindowTest::flagKeysActOnTheLastEntryOrTheSelectedLine()
{
    Net net;
    net.enter(QStringLiteral("K5ABC"));
    net.enter(QStringLiteral("W5ABC"));
    net.key(Qt::Key_F2);
    net.key(Qt::Key_F5);
    QCOMPARE(net.marks(2), QStringLiteral("M T"));
    QVERIFY(net.marks(1).isEmpty());
    // A duplicate makes its line the one the keys act on.
    net.enter(QStringLiteral("K5ABC"));
    net.key(Qt::Key_F3);
    QCOMPARE(net.marks(1), QStringLiteral("S"));
    // A club flag's key; pressed again, a key clears its flag.
    net.key(Qt::Key_F6);
    // F3 again removes the S it set above, which leaves only the club flag.
    net.key(Qt::Key_F3);
    QCOMPARE(net.marks(1), QStringLiteral("E"));
    // A selected line wins over the last entry.
    stationsList(*net.window)->setCurrentRow(1);
    net.key(Qt::Key_F2);
    QCOMPARE(net.marks(2), QStringLiteral("T"));
    QCOMPARE(net.journalled(), (QStringList{"E", "T"}));
}

void FlagsWindowTest::everyKeyIsGivenOnce()
{
    // Two entries on one key would make Qt fire neither; a club of many flags is the test.
    Net net(QStringLiteral("E=EOC staff, A=ARES member, B=bicycle, C=county, D=digital"));
    // Maps each shortcut to the object name of the first action that holds it, so a clash reports
    // both names.
    QHash<QKeySequence, QString> seen;
    for (const QAction *action : net.window->findChildren<QAction *>()) {
        // Actions without a shortcut are skipped; otherwise they would all clash on the empty
        // sequence.
        if (action->shortcut().isEmpty())
            continue;
        QVERIFY2(!seen.contains(action->shortcut()),
                 qPrintable(action->shortcut().toString() + QStringLiteral(": ") + seen.value(action->shortcut())
                            + QStringLiteral(" and ") + action->objectName()));
        seen.insert(action->shortcut(), action->objectName());
    }
    // Club flags take keys from F6 in the order listed: E gets F6, A gets F7 and B gets F8. F9
    // stays with the net report.
    QCOMPARE(seen.value(QKeySequence(Qt::Key_F6)), QStringLiteral("mnuFlagClubE"));
    QCOMPARE(seen.value(QKeySequence(Qt::Key_F8)), QStringLiteral("mnuFlagClubB"));
    QCOMPARE(seen.value(QKeySequence(Qt::Key_F9)), QStringLiteral("mnuReportsNet"));
}

// F4 sets the last entry's relay to the call typed in the box and empties the box. With an empty
// box it clears the relay. Text that is not a call leaves the relay alone and is reported in the
// status.
void FlagsWindowTest::relayKeyTakesTheCallInTheBox()
{
    Net net;
    net.enter(QStringLiteral("K5ABC"));
    // Typed without Return, so the call stays in the box for F4 to take.
    QTest::keyClicks(callBox(*net.window), QStringLiteral("w1xyz"));
    net.key(Qt::Key_F4);
    QCOMPARE(net.marks(1), QStringLiteral("R W1XYZ"));
    QVERIFY(callBox(*net.window)->text().isEmpty());
    // With an empty box the relay is cleared; a box holding no call changes nothing.
    net.key(Qt::Key_F4);
    QVERIFY(net.marks(1).isEmpty());
    QTest::keyClicks(callBox(*net.window), QStringLiteral("XYZ"));
    net.key(Qt::Key_F4);
    QVERIFY(net.marks(1).isEmpty());
    QCOMPARE(statusLabel(*net.window)->text().trimmed(), QStringLiteral("XYZ IS NO CALL TO RELAY THROUGH"));
    // One station with no flags is stored as an empty text, not left out.
    QCOMPARE(net.journalled(), (QStringList{""}));
}

// After F11 announces the last call, later check-ins are marked late. Lateness is kept in the
// journal station's own late field, not among its flags, and is shown as a LATE mark after the
// typed flags.
void FlagsWindowTest::checkinsAfterTheLastCallAreLate()
{
    Net net;
    net.enter(QStringLiteral("K5ABC"));
    net.key(Qt::Key_F11);
    QVERIFY(statusLabel(*net.window)->text().contains(QStringLiteral("LAST CALL 19:00")));
    net.enter(QStringLiteral("W5ABC /M"));
    QVERIFY(net.marks(1).isEmpty());
    QCOMPARE(net.marks(2), QStringLiteral("M LATE"));
    const JournalNet &recorded = net.window->journal().net();
    QVERIFY(!recorded.stations.at(0).late);
    QVERIFY(recorded.stations.at(1).late);
}

void FlagsWindowTest::flagsFollowRemovedLines()
{
    Net net;
    net.enter(QStringLiteral("K5ABC /M"));
    net.enter(QStringLiteral("W5ABC /S"));
    net.enter(QStringLiteral("KA5ABX /T"));
    // Edit > Delete on line 1 takes the member out; the flags stay with their stations.
    QListWidget *list = stationsList(*net.window);
    // Clicking the first line selects it for the delete that follows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(net.line(1)).center());
    // The answer is queued before the action runs, so a question asked during the delete is
    // answered Yes.
    net.home.dialogs.answers.append(Dialogs::Button::Yes);
    net.window->menu().deleteMember->trigger();
    QCOMPARE(stationsList(*net.window)->count(), 2);
    QCOMPARE(net.marks(1), QStringLiteral("S"));
    QCOMPARE(net.marks(2), QStringLiteral("T"));
    QCOMPARE(net.journalled(), (QStringList{"S", "T"}));
    // The last entry is still the keys' line.
    net.key(Qt::Key_F2);
    QCOMPARE(net.marks(2), QStringLiteral("M T"));
}
