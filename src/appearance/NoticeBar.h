#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QToolButton;

// A band across the window for warnings that arrive on their own while the operator
// types: it never takes the keyboard (nothing in it takes focus, a click on its close
// button leaves the focus where it was) and it stays until that button is pressed. A
// warning already shown is not shown twice; a new one is added below the others.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent = nullptr);

    void showWarning(const QString &text);
    QStringList warnings() const { return warnings_; }
    // Takes back a warning that no longer holds (a server that answers again).
    void withdrawWarning(const QString &text);

private:
    void dismiss();

    QLabel *text_;
    QToolButton *closeButton_;
    QStringList warnings_;
};
