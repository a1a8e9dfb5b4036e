#include "MenuShortcutGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

MenuShortcutGuard::MenuShortcutGuard(QWidget *window)
    : QObject(window), window_(window)
{
}

void MenuShortcutGuard::guardTextBoxes()
{
    for (QWidget *box : window_->findChildren<QWidget *>()) {
        // Dialogs of the window have no menu to give the keys to.
        if (box->window() != window_)
            continue;
        if (qobject_cast<QLineEdit *>(box) || qobject_cast<QTextEdit *>(box) || qobject_cast<QPlainTextEdit *>(box)) {
            box->removeEventFilter(this);
            box->installEventFilter(this);
        }
    }
}

bool MenuShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(keyEvent->keyCombination());
    for (const QAction *action : window_->findChildren<QAction *>()) {
        if (action->isEnabled() && action->shortcut() == pressed)
            return true;   // not accepted by the box: the shortcut goes to the menu
    }
    return QObject::eventFilter(watched, event);
}
