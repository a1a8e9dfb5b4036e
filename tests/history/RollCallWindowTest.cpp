/*
 * Tests RollCallWindow over a live RollCall. The list shows the remaining stations and follows
 * each change of the roll call, and the count label and the list's accessible description tell how
 * many are still to come. Return, keypad Enter or a double-click on a line asks for its check-in
 * through checkInRequested. RollCallNet builds the roll call, the window and a spy on that signal
 * for each test, with the window shown and the list focused.
 */
#include "RollCallWindowTest.h"

#include "history/RollCall.h"
#include "history/RollCallWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// The roll call window over four expected stations, shown.
class RollCallNet
{
public:
    // Waiting until the window is exposed lets the mouse clicks reach it, and focus on the list
    // sends the key clicks to it.
    RollCallNet()
    {
        rollCall.reset({{QStringLiteral("W7AAA"), QStringLiteral("ANN"), 8, 8},
                        {QStringLiteral("W7BBB"), QStringLiteral("BOB"), 7, 8},
                        {QStringLiteral("W7CCC"), QStringLiteral("CAL"), 5, 8},
                        {QStringLiteral("W7DDD"), QStringLiteral("DOT"), 2, 8}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list()->setFocus();
    }

    QTreeWidget *list() const { return window.stationsList(); }
    // lblStillToCome holds the "N of M still to come" text.
    QString count() const { return window.findChild<QLabel *>(QStringLiteral("lblStillToCome"))->text(); }
    QStringList shownCalls() const
    {
        QStringList calls;
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            calls.append(list()->topLevelItem(row)->text(0));
        return calls;
    }

    // Members are built in declaration order, so the roll call exists before the window that takes
    // it, and the window exists before the spy on it.
    RollCall rollCall;
    RollCallWindow window{rollCall};
    QSignalSpy requested{&window, &RollCallWindow::checkInRequested};
};

} // namespace

void RollCallWindowTest::asksForTheChosenLine_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("requested");

    QTest::newRow("Return") << "Return" << QStringList{"W7CCC"};
    QTest::newRow("Enter on the keypad") << "Enter" << QStringList{"W7CCC"};
    QTest::newRow("double-click") << "double-click" << QStringList{"W7CCC"};
    // One click only chooses the line: a stray click must not check anyone in.
    QTest::newRow("single click") << "click" << QStringList{};
}

void RollCallWindowTest::asksForTheChosenLine()
{
    QFETCH(QString, action);
    QFETCH(QStringList, requested);

    RollCallNet net;
    QTreeWidget *list = net.list();
    // From the first line, two Down presses make W7CCC current.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("W7CCC"));

    // The centre of the current line in viewport coordinates; it is mapped into the window because
    // the clicks go to the window's handle.
    const QPoint line = list->visualItemRect(list->currentItem()).center();
    if (action == QLatin1String("Return"))
        QTest::keyClick(list, Qt::Key_Return);
    else if (action == QLatin1String("Enter"))
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    else if (action == QLatin1String("double-click"))
        // Through the window, as the system sends it: two presses that Qt makes a double-click of.
        QTest::mouseDClick(net.window.windowHandle(), Qt::LeftButton, {}, list->viewport()->mapTo(&net.window, line));
    else
        QTest::mouseClick(net.window.windowHandle(), Qt::LeftButton, {}, list->viewport()->mapTo(&net.window, line));

    // The first argument of each spied signal is the call asked for.
    QStringList calls;
    for (const QList<QVariant> &signal : net.requested)
        calls.append(signal.at(0).toString());
    QCOMPARE(calls, requested);
    // Asking does not check in: the line stays until the main window reports the station heard.
    QCOMPARE(list->topLevelItemCount(), 4);
}

void RollCallWindowTest::followsTheRollCall()
{
    RollCallNet net;
    // The columns are call, name, and a "heard in" text built from the two counts.
    QCOMPARE(net.shownCalls(), (QStringList{"W7AAA", "W7BBB", "W7CCC", "W7DDD"}));
    QCOMPARE(net.list()->topLevelItem(2)->text(1), QStringLiteral("CAL"));
    QCOMPARE(net.list()->topLevelItem(2)->text(2), QStringLiteral("heard in 5 of 8"));
    QCOMPARE(net.count(), QStringLiteral("4 of 4 still to come"));

    net.rollCall.stationHeard(QStringLiteral("w7bbb"));
    net.rollCall.stationHeard(QStringLiteral("W7DDD"));
    // K9ZZZ is not expected and changes neither the list nor the count.
    net.rollCall.stationHeard(QStringLiteral("K9ZZZ"));
    QCOMPARE(net.shownCalls(), (QStringList{"W7AAA", "W7CCC"}));
    QCOMPARE(net.count(), QStringLiteral("2 of 4 still to come"));
    // The accessible description carries the same count text.
    QCOMPARE(net.list()->accessibleDescription(), net.count());

    net.rollCall.stationRemoved(QStringLiteral("W7BBB"));
    // The removal puts W7BBB back in its expected row between W7AAA and W7CCC, with its text
    // rebuilt.
    QCOMPARE(net.shownCalls(), (QStringList{"W7AAA", "W7BBB", "W7CCC"}));
    QCOMPARE(net.list()->topLevelItem(1)->text(2), QStringLiteral("heard in 7 of 8"));
    QCOMPARE(net.count(), QStringLiteral("3 of 4 still to come"));

    // A reset replaces the whole list and the total in the count.
    net.rollCall.reset({{QStringLiteral("K9NEW"), QStringLiteral("NED"), 1, 1}});
    QCOMPARE(net.shownCalls(), QStringList{"K9NEW"});
    QCOMPARE(net.count(), QStringLiteral("1 of 1 still to come"));
}

void RollCallWindowTest::goesOnDownTheList()
{
    RollCallNet net;
    QTreeWidget *list = net.list();
    // The Down press makes W7BBB current.
    QTest::keyClick(list, Qt::Key_Down);
    // As the main window does: each station asked for is checked in.
    QObject::connect(&net.window, &RollCallWindow::checkInRequested, &net.rollCall, &RollCall::stationHeard);
    // The first Return asks for W7BBB, which is heard and leaves the list, so W7CCC becomes
    // current and the second Return asks for it.
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(net.requested.count(), 2);
    QCOMPARE(net.requested.at(1).at(0).toString(), QStringLiteral("W7CCC"));
    QCOMPARE(net.shownCalls(), (QStringList{"W7AAA", "W7DDD"}));
    // With both gone, the line after them is current and selected, so the next Return goes on down
    // the list.
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("W7DDD"));
    QVERIFY(list->currentItem()->isSelected());
}

void RollCallWindowTest::showsAMessage()
{
    RollCallNet net;
    const QString text = QStringLiteral("The net history could not be read: no such file.");
    net.window.showMessage(text);
    // lblMessage must be visible once a message is shown.
    QLabel *message = net.window.findChild<QLabel *>(QStringLiteral("lblMessage"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), text);
    // The message also becomes the list's accessible description.
    QCOMPARE(net.list()->accessibleDescription(), text);
}
