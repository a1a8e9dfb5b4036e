/*
 * Looks up the main window's controls by object name. find() searches the window's descendants and
 * ends the run with qFatal when no widget has that name. Each getter passes a fixed name to
 * part(), which casts without checking the type, so each name must belong to a widget of the type
 * its getter returns.
 */
#include "MainWindowParts.h"

#include "app/NetInfoPanel.h"
#include "members/MemberEditorPanel.h"
#include "checkin/SearchResultsPanel.h"
#include "widgets/WideCaretLineEdit.h"

#include <QtGlobal>

namespace MainWindowParts {

QWidget *find(const QWidget &window, const char *objectName)
{
    // findChild searches recursively by default; if two widgets share a name, one of them is
    // returned.
    QWidget *found = window.findChild<QWidget *>(QLatin1String(objectName));
    if (!found)
        qFatal("the window has no control named %s", objectName);
    return found;
}

// These names are the ones the stored styles use, so they are kept exactly as they stand, odd
// spellings included.
WideCaretLineEdit *callBox(const QWidget &window) { return part<WideCaretLineEdit>(window, "TxtChkin"); }
QLabel *statusLabel(const QWidget &window) { return part<QLabel>(window, "lblStatus"); }
QLabel *idAlertLabel(const QWidget &window) { return part<QLabel>(window, "lblIDTime"); }
QListWidget *stationsList(const QWidget &window) { return part<QListWidget>(window, "lst1"); }
QListWidget *unknownCalls(const QWidget &window) { return part<QListWidget>(window, "lstNF"); }
QListWidget *suggestions(const QWidget &window) { return part<QListWidget>(window, "lstSG"); }
QLabel *checkinsFigure(const QWidget &window) { return part<QLabel>(window, "lblChkins"); }
QLabel *membersFigure(const QWidget &window) { return part<QLabel>(window, "lblMembers"); }
QLabel *netControlLabel(const QWidget &window) { return part<QLabel>(window, "lblNetCtl"); }
QLabel *netManagerLabel(const QWidget &window) { return part<QLabel>(window, "lblNetMgr"); }
QPushButton *exitButton(const QWidget &window) { return part<QPushButton>(window, "CmdExit"); }
// The panels are custom widget classes reached the same way, through the unchecked cast in part().
NetInfoPanel *netInfo(const QWidget &window) { return part<NetInfoPanel>(window, "fraFormData"); }
SearchResultsPanel *searchPanel(const QWidget &window) { return part<SearchResultsPanel>(window, "FraSearch"); }
MemberEditorPanel *editorPanel(const QWidget &window) { return part<MemberEditorPanel>(window, "fraAdd"); }

} // namespace MainWindowParts
