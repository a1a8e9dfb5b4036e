#pragma once

#include "AppServices.h"
#include "roster/CheckinSession.h"

#include <QMainWindow>
#include <QTimer>

class CheckinFrame;
class MainMenu;
class NetInfoFrame;
class QLabel;
class QListWidget;
class QPushButton;
class SearchResultsFrame;
class StationsFrame;
class WideCaretLineEdit;

// The main window, where the net is run. It owns the run's state (the member roster,
// the stations list and its order, the editor's flags) and wires the check-in box, the
// stations list and the search results to it. The panels hold the controls; the rules
// live in CheckinSession and below.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(AppServices services, QWidget *parent = nullptr);
    ~frmMain() override;

    // Brings the window up: date caption, member file, net control checked in first.
    void Form_Load();

    // Enters the call standing in the check-in box; other commands call it with 13.
    void txtChkin_KeyDown(int keyCode, int shift);
    // Gives the check-in box its wide caret.
    void Change_Caret();
    // Lists the member of `slot` at the end of the stations list and counts it.
    void AppendStation(int slot);

    // Sets the status text (and tells a screen reader), without showing the line.
    void setStatus(const QString &text);
    // Makes the status line visible unless the identification alert is blinking there.
    void showStatus();
    bool isIdAlertRunning() const { return Timer1.isActive(); }

    void lst1_Click();
    void lst1_MouseDown(Qt::MouseButton button, const QPoint &globalPos);
    void cmdHide_Click();

    CheckinSession &session() { return session_; }
    AppServices &services() { return services_; }

    // Flags of the run shared by the check-in entry and the member editor.
    bool AddPending = false;
    bool KeepStatus = false;

    // Controls, named as the operator's manual names them.
    MainMenu *menu;
    NetInfoFrame *netInfo;
    CheckinFrame *Fra1;
    StationsFrame *FraStations;
    SearchResultsFrame *FraSearch;
    WideCaretLineEdit *TxtChkin;
    QLabel *lblStatus;
    QLabel *lblIDTime;
    QListWidget *lst1;
    QListWidget *lstNF;
    QListWidget *lstSG;
    QLabel *lblChkins;
    QLabel *lblMembers;
    QPushButton *CmdExit;

    // Blinks "ID TIME" while an identification alert runs.
    QTimer Timer1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void connectControls();
    void TxtChkin_GotFocus();
    void showOutcome(const CheckinOutcome &outcome);
    void showUnknown(const CheckinOutcome &outcome);
    void applySearchListFont();
    void loadMembers();

    AppServices services_;
    CheckinSession session_;
};
