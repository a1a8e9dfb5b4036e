#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class MemberEditorPanel;
class NetInfoPanel;
class SearchResultsPanel;
class WideCaretLineEdit;

// The main window's controls as the tests reach them: by the object names that stored
// styles know them by. A missing control ends the test run at once, naming it.
namespace MainWindowParts {

QWidget *find(const QWidget &window, const char *objectName);

template <typename T>
T *part(const QWidget &window, const char *objectName)
{
    return static_cast<T *>(find(window, objectName));
}

WideCaretLineEdit *callBox(const QWidget &window);
QLabel *statusLabel(const QWidget &window);
QLabel *idAlertLabel(const QWidget &window);
QListWidget *stationsList(const QWidget &window);
QListWidget *unknownCalls(const QWidget &window);
QListWidget *suggestions(const QWidget &window);
QLabel *checkinsFigure(const QWidget &window);
QLabel *membersFigure(const QWidget &window);
QLabel *netControlLabel(const QWidget &window);
QLabel *netManagerLabel(const QWidget &window);
QPushButton *exitButton(const QWidget &window);
NetInfoPanel *netInfo(const QWidget &window);
SearchResultsPanel *searchPanel(const QWidget &window);
MemberEditorPanel *editorPanel(const QWidget &window);

} // namespace MainWindowParts
