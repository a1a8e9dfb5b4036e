/*
 * Checks the Display Database command at two levels. The data-driven lines test builds a Roster
 * from record lists through memberFile and compares the sorted and record-order listings that
 * DatabaseListing makes from it, and stationLineParts checks how a station line splits into call
 * and first name. The window tests drive an EditorNet instead: each trigger of the menu entry asks
 * one Yes/No/Cancel question through the fake dialogs, whose queued answers pick the sorted
 * listing (Yes), record order (No) or nothing (Cancel). They then inspect the one MemberListDialog
 * the editor holds until it is closed.
 */
#include "DatabaseDisplayTest.h"

#include "EditorNet.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "members/DatabaseListing.h"
#include "members/MemberEditor.h"
#include "members/StationLineParts.h"
#include "members/MemberListDialog.h"
#include "roster/Roster.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

using namespace MainWindowParts;

namespace {

// W5AB in record 1, K5ABC in 2, a deleted member in 3, AB5X in 4.
const QList<QStringList> Example = {
    {"W5AB", "AL", "ALTUS"},
    {"K5ABC", "JOHN SMITH", "BILOXI"},
    {},
    {"AB5X", "DOT", ""},
    {"**EOF*"},
};

// Passes the records through the same byte form the member file has, so the listings see what a
// load from disk would read.
Roster rosterOf(const QList<QStringList> &records)
{
    Roster roster;
    roster.loadFromBytes(memberFile(records));
    return roster;
}

// Gives the rows' texts in display order, so a whole widget can be compared against an expected
// QStringList in one QCOMPARE.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The sorted lines put two spaces before the record number and order by call without regard to
// case (AB5X, K5ABC, W5AB). The record-order lines use six spaces, keep file order, skip deleted
// record 3, and always put a space between name and QTH, so an empty QTH leaves a trailing space,
// as in "AB5X DOT ".
const QStringList ExampleSorted = {"  4 AB5X DOT", "  2 K5ABC JOHN SMITH BILOXI", "  1 W5AB AL ALTUS"};
const QStringList ExampleInRecordOrder = {"      1 W5AB AL ALTUS", "      2 K5ABC JOHN SMITH BILOXI", "      4 AB5X DOT "};

} // namespace

void DatabaseDisplayTest::lines_data()
{
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<QStringList>("recordOrder");

    QTest::newRow("example with a deleted member") << Example << ExampleSorted << ExampleInRecordOrder;
    // The end marker alone gives two empty listings and no line for the marker itself.
    QTest::newRow("only the end marker") << QList<QStringList>{{"**EOF*"}} << QStringList{} << QStringList{};
    // Caseless sorting puts k5a before K5C, although a case-sensitive sort would put every
    // upper-case call first.
    QTest::newRow("sorted without regard to case")
        << QList<QStringList>{{"W5B", "X"}, {"k5a", "Y"}, {"K5C", "Z"}, {"**EOF*"}}
        << QStringList{"  2 k5a Y", "  3 K5C Z", "  1 W5B X"}
        << QStringList{"      1 W5B X ", "      2 k5a Y ", "      3 K5C Z "};
    // Nine deleted records come first, so the one member is record 10; its number follows the same
    // fixed spaces unpadded, giving "  10" rather than a column aligned with one-digit numbers.
    QTest::newRow("records from 10 on")
        << QList<QStringList>{{}, {}, {}, {}, {}, {}, {}, {}, {}, {"N5Q", "Q", "R"}, {"**EOF*"}}
        << QStringList{"  10 N5Q Q R"} << QStringList{"      10 N5Q Q R"};
    QTest::newRow("no end marker: every record read")
        << QList<QStringList>{{"W5B", "X", "Y"}} << QStringList{"  1 W5B X Y"} << QStringList{"      1 W5B X Y"};
    // Two records with one call: each of the two sort items finds both records.
    QTest::newRow("one call in two records")
        << QList<QStringList>{{"W5B", "X"}, {"W5B", "Y"}, {"**EOF*"}}
        << QStringList{"  1 W5B X", "  2 W5B X", "  1 W5B Y", "  2 W5B Y"}
        << QStringList{"      1 W5B X ", "      2 W5B Y "};
}

void DatabaseDisplayTest::lines()
{
    QFETCH(QList<QStringList>, records);
    QFETCH(QStringList, sorted);
    QFETCH(QStringList, recordOrder);

    const Roster roster = rosterOf(records);
    // The sort items are made from the roster and sorted caselessly before sortedLines turns each
    // item back into lines by looking in the roster.
    const QStringList sortItems = DatabaseListing::sortedCaseless(DatabaseListing::sortItems(roster));
    QCOMPARE(DatabaseListing::sortedLines(roster, sortItems), sorted);
    QCOMPARE(DatabaseListing::recordOrderLines(roster), recordOrder);
}

void DatabaseDisplayTest::stationLineParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("firstName");

    // A station line starts with a space and then holds the call, the name and the QTH; firstName
    // is only the name's first word, and two spaces in a row give an empty name.
    QTest::newRow("name of two words") << " K5ABC JOHN SMITH BILOXI" << "K5ABC" << "JOHN";
    QTest::newRow("one word") << " W5ABC ANN AUSTIN" << "W5ABC" << "ANN";
    QTest::newRow("empty name") << " W5ABC  AUSTIN" << "W5ABC" << "";
    QTest::newRow("name without QTH") << " N5XBC CAL " << "N5XBC" << "CAL";
    QTest::newRow("name is the line's end") << " N5XBC CAL" << "N5XBC" << "CAL";
    QTest::newRow("call alone") << " N5XBC" << "N5XBC" << "";
}

void DatabaseDisplayTest::stationLineParts()
{
    QFETCH(QString, line);
    QFETCH(QString, call);
    QFETCH(QString, firstName);
    const StationLineParts parts = StationLineParts::of(line);
    QCOMPARE(parts.call, call);
    QCOMPARE(parts.firstName, firstName);
}

void DatabaseDisplayTest::displayWindow_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<QStringList>("sortItems");
    QTest::addColumn<QStringList>("shown");
    // Yes fills the hidden sorting list with the sort items, each five spaces and the member's
    // fields, and the shown list with the sorted lines; No leaves the sorting list empty and shows
    // record order.
    QTest::newRow("sorted") << Dialogs::Button::Yes
                            << QStringList{"     AB5X DOT ", "     K5ABC JOHN SMITH BILOXI", "     W5AB AL ALTUS"}
                            << ExampleSorted;
    QTest::newRow("record order") << Dialogs::Button::No << QStringList{} << ExampleInRecordOrder;
}

void DatabaseDisplayTest::displayWindow()
{
    QFETCH(Dialogs::Button, answer);
    QFETCH(QStringList, sortItems);
    QFETCH(QStringList, shown);

    EditorNet net(Example);
    // The file bytes are taken before the command, so the last check can prove that displaying
    // never writes the member file.
    const QByteArray file = net.home.memberBytes();
    net.home.dialogs.answers.append(answer);
    net.window().menu().displayDatabase->trigger();

    // The command asks exactly one question and uses up the single queued answer.
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &asked = net.home.dialogs.asked[0];
    QCOMPARE(asked.title, QStringLiteral("Display Database"));
    QCOMPARE(asked.text, QStringLiteral("Do you want to Sort the Database?"));
    QCOMPARE(asked.buttons, Dialogs::Buttons::YesNoCancel);
    QCOMPARE(asked.icon, Dialogs::Icon::Question);
    QCOMPARE(asked.defaultButton, Dialogs::Button::Cancel);

    MemberListDialog *display = net.editor().memberList();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    QCOMPARE(display->windowTitle(), QStringLiteral("Display Database"));
    // Non-modal, so the main window still takes input while the listing is open.
    QCOMPARE(display->windowModality(), Qt::NonModal);
    QVERIFY(display->databaseList()->isVisible());
    QVERIFY(display->sortingList()->isHidden());
    QCOMPARE(items(display->sortingList()), sortItems);
    QCOMPARE(items(display->databaseList()), shown);
    QCOMPARE(net.home.memberBytes(), file);
}

void DatabaseDisplayTest::secondDisplayShowsDatabaseOnce()
{
    EditorNet net(Example);
    // Answers are used in order: the first two triggers sort, the third shows record order.
    net.home.dialogs.answers = {Dialogs::Button::Yes, Dialogs::Button::Yes, Dialogs::Button::No};
    net.window().menu().displayDatabase->trigger();
    MemberListDialog *display = net.editor().memberList();
    net.window().menu().displayDatabase->trigger();
    // A second trigger reuses the same dialog and replaces its rows instead of appending them, so
    // the database list holds one copy and the sorting list still holds three items.
    QCOMPARE(net.editor().memberList(), display);
    QCOMPARE(items(display->databaseList()), ExampleSorted);
    QCOMPARE(display->sortingList()->count(), 3);
    net.window().menu().displayDatabase->trigger();
    QCOMPARE(items(display->databaseList()), ExampleInRecordOrder);

    // Closing discards the window; the next use starts afresh.
    display->close();
    // The dialog may go away after close returns, so QTRY_VERIFY polls until memberList() gives
    // null.
    QTRY_VERIFY(!net.editor().memberList());
    net.home.dialogs.answers = {Dialogs::Button::No};
    net.window().menu().displayDatabase->trigger();
    QCOMPARE(items(net.editor().memberList()->databaseList()), ExampleInRecordOrder);
}

void DatabaseDisplayTest::cancelShowsNothing()
{
    EditorNet net(Example);
    net.window().menu().displayDatabase->trigger();   // the default button: Cancel
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    // With Cancel, the command stops after its question and no MemberListDialog is made.
    QVERIFY(!net.editor().memberList());
}
