#pragma once

#include "TestHome.h"

#include <QList>
#include <QStringList>

#include <memory>

class MemberEditor;
class MemberEditorPanel;
class QWidget;
class WideCaretLineEdit;
class MainWindow;

// A main window over a member file, loaded as at start-up and driven as the operator
// drives it: typing into boxes, clicking lines and buttons, choosing menu entries. The
// net control is not checked in, and the Enter key's own beep is off, so the sounds
// heard are the commands' own.
class EditorNet
{
public:
    explicit EditorNet(const QList<QStringList> &members);
    ~EditorNet();

    MainWindow &window() { return *window_; }
    MemberEditorPanel &panel();
    MemberEditor &editor();

    void setAutoInsert(bool on);
    // Types each call into the check-in box and presses Enter.
    void checkIn(const QStringList &calls);
    // Clicks line `position` (from 1) of the stations list.
    void select(int position);
    void clickInto(QWidget *widget);
    // Clicks into the box (its focus handler runs), then types.
    void typeInto(WideCaretLineEdit *box, const QString &text);
    // Edit > Add, call, name and QTH typed, Save.
    void addMember(const QString &call, const QString &name, const QString &qth);
    QStringList stations() const;

    TestHome home;

private:
    std::unique_ptr<MainWindow> window_;
};

// The bytes of a member file holding these records, as TestHome writes them.
QByteArray memberFile(const QList<QStringList> &records);
