/*
 * Closes a window from inside a nested event loop, as a close arrives while a modal dialog runs
 * its own loop. A zero-time timer does the close or the accessible press once the loop is running;
 * a 10 ms timer ends the loop when the window is hidden or deleted; a five second timer ends it in
 * any case.
 */
#include "CloseBehindDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Fails the running test when the button has no accessible press action, rather than clicking it
// some other way.
void pressAccessibly(QAbstractButton *button)
{
    QAccessibleInterface *accessible = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        QTest::qFail("The window has no Close button a screen reader can press.", __FILE__, __LINE__);
        return;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

void closeBehindDialog(QWidget *window, CloseRoute route, const QString &closeButton)
{
    // Becomes null if the close deletes the window, so the timers' lambdas never touch a deleted
    // widget.
    const QPointer<QWidget> target(window);
    QEventLoop dialogLoop;
    QTimer::singleShot(0, &dialogLoop, [&] {
        if (!target)
            return;
        if (route == CloseRoute::Close)
            target->close();
        else
            pressAccessibly(target->findChild<QAbstractButton *>(closeButton));
    });
    // The accessible press clicks a moment later, as a mouse would.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &dialogLoop, [&] {
        if (target && target->isVisible())
            return;
        watch.stop();
        // Queued behind what the close posted, so the loop carries that out first.
        QMetaObject::invokeMethod(&dialogLoop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    watch.start();
    QTimer::singleShot(5000, &dialogLoop, &QEventLoop::quit);
    dialogLoop.exec();
}
