/*
 * Watches line boxes through an event filter that records the reason of each focus event, then
 * lets each box's own gotFocus and lostFocus signals decide whether to run the caller's handlers.
 * The filter sees the event before the box emits its signal, so reason_ is state shared between
 * the filter and the lambdas. focusedBox_ ties a lost focus to the box that last gained it.
 */
#include "OperatorFocus.h"

#include "widgets/WideCaretLineEdit.h"

#include <QFocusEvent>

OperatorFocus::OperatorFocus(QObject *parent)
    : QObject(parent)
{
}

void OperatorFocus::watch(WideCaretLineEdit *box, std::function<void()> gotFocus, std::function<void()> lostFocus)
{
    // The filter sees each focus event just before the box does, so the box's own
    // signals below can ask why the focus moved.
    box->installEventFilter(this);
    connect(box, &WideCaretLineEdit::gotFocus, this, [this, box, gotFocus = std::move(gotFocus)] {
        // Set even when the focus was only borrowed, so the later lostFocus from this same box
        // still passes the check in the other lambda.
        focusedBox_ = box;
        if (movedByOperator())
            gotFocus();
    });
    connect(box, &WideCaretLineEdit::lostFocus, this, [this, box, lostFocus = std::move(lostFocus)] {
        // A lostFocus from a box that is not the last one to gain the focus is dropped, and
        // focusedBox_ is left as it is.
        if (focusedBox_ != box)
            return;
        focusedBox_ = nullptr;
        if (movedByOperator())
            lostFocus();
    });
}

bool OperatorFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        reason_ = static_cast<QFocusEvent *>(event)->reason();
    return QObject::eventFilter(watched, event);
}

bool OperatorFocus::movedByOperator() const
{
    // Only popup, menu bar, window activation and no-reason moves count as borrowed. Tab, a click,
    // a shortcut and OtherFocusReason run the handlers. reason_ starts as OtherFocusReason, so a
    // signal before any recorded event also counts as the operator's.
    switch (reason_) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::NoFocusReason:
        return false;
    default:
        return true;
    }
}
