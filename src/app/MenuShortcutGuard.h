#pragma once

#include <QObject>

class QWidget;

// Text boxes take Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X for themselves; the operator's
// hands stay in the boxes, so the window's menu shortcuts must win there. Installed on a
// box, the guard lets every key that an enabled menu entry of the window claims through
// to the menu.
class MenuShortcutGuard : public QObject
{
public:
    explicit MenuShortcutGuard(QWidget *window);
    // Guards every text box of the window (run again once later panels are built).
    void guardTextBoxes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
};
