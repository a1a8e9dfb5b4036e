#pragma once

#include <QList>
#include <QPointer>

class QDialog;
class QObject;
class QWidget;

// A window is never deleted while a dialog it opened is running. A modal dialog's own
// event loop carries out any deleteLater() posted meanwhile (a WA_DeleteOnClose window
// closed behind it by a screen reader or by its owner), which would delete the window, and
// the dialog with it, under the code still waiting for the answer. While a hold lasts, the
// deletion of the dialog's parent window, or of a window it sits on, waits; it happens once
// the last hold ends and that code has returned to the event loop. The close itself is not
// held: the window hides at once.
//
// Every modal dialog runs under a hold: Dialogs implementations take one for their boxes
// and choosers, and the program's own dialogs run through WindowHold::exec. Owners end a
// window by closing it or by deleteLater(), never by deleting it.
class WindowHold
{
public:
    explicit WindowHold(QWidget *dialogParent);
    ~WindowHold();
    WindowHold(const WindowHold &) = delete;
    WindowHold &operator=(const WindowHold &) = delete;

    // Runs `dialog` modally under a hold on its parent window.
    static int exec(QDialog &dialog);

private:
    QList<QPointer<QObject>> keepers_;
};
