#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class WideCaretLineEdit;

// Runs a box's focus handlers only for moves the operator makes (a click, Tab, a command
// that puts the focus there), not when a menu, the menu bar or another window borrows
// the focus and gives it back: boxes that empty themselves on gaining the focus must not
// lose what was typed to a glance at a menu. A focus-out that reaches a box which never
// really had the focus (a refusal took it back first) is ignored too.
class OperatorFocus : public QObject
{
public:
    explicit OperatorFocus(QObject *parent);

    void watch(WideCaretLineEdit *box, std::function<void()> gotFocus, std::function<void()> lostFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool movedByOperator() const;

    QPointer<WideCaretLineEdit> focusedBox_;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};
