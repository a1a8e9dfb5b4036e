#pragma once

#include "AppServices.h"
#include "NetIdentity.h"
#include "StartupValues.h"
#include "roster/CheckinSession.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class Appearance;
class CheckinFrame;
class FrmNetCtl;
class IdentificationTimer;
class MainMenu;
class MenuShortcutGuard;
class MemberEditor;
class MemberEditorFrame;
class NetInfoFrame;
class OptionsMenu;
class ProgramEnd;
class QLabel;
class QListWidget;
class QPushButton;
class SearchResultsFrame;
class StationsFrame;
class WideCaretLineEdit;
class frmAbout;

// The main window, where the net is run. It owns the run's state (the member roster,
// the stations list and its order, the editor's flags) and wires the check-in box, the
// stations list and the search results to it. The panels hold the controls; the rules
// live in CheckinSession and below.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(AppServices services, QWidget *parent = nullptr);
    // The values and the identity that start-up settled.
    frmMain(AppServices services, StartupValues startup, NetIdentity identity, QWidget *parent = nullptr);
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

    // Start-up restores the Options check marks (only once the program has run before).
    void restoreOptions();
    // Starts the identification reminders (when the operator is today's net control).
    void startIdentificationTimer();
    void IDTimer_Timer();
    void Timer1_Timer();
    // The check-in box's key press: Enter beeps, as in any text box, unless the option
    // "Disable Enter key Ding" swallows it. Returns the character to type, 0 to swallow.
    int TxtChkin_KeyPress(int keyAscii);

    // The ways out: "73" and File > Exit ask first; closing the window saves the styles
    // and ends without asking; ErrorHandler reports a failed command and returns true
    // when the program is ending (the caller then stops at once).
    void CmdExit_Click();
    void CmdExit_MouseDown();
    void Form_Unload();
    bool ErrorHandler(const QString &description);
    bool hasEnded() const { return ended_; }

    // The net manager dialog: beside the window from NET INFO's button, modal from the menu.
    void CmdChange_Click();
    void mnuChgCtl_Click();
    void mnuAbout_Click();

    CheckinSession &session() { return session_; }
    Appearance &appearance() { return *appearance_; }
    AppServices &services() { return services_; }

    // Flags of the run shared by the check-in entry and the member editor.
    bool AddPending = false;
    bool KeepStatus = false;
    // Set while the net manager dialog runs from the menu; its end clears it.
    bool OpenedFromMenu = false;

    StartupValues startup;
    NetIdentity identity;

    // Controls, named as the operator's manual names them.
    MainMenu *menu;
    NetInfoFrame *netInfo;
    CheckinFrame *Fra1;
    StationsFrame *FraStations;
    SearchResultsFrame *FraSearch;
    MemberEditorFrame *fraAdd;
    // Adds, edits, deletes and renames members; holds the editor's modes.
    MemberEditor *memberEditor;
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
    OptionsMenu *options;
    IdentificationTimer *identification;

signals:
    // The program is over: every way out ends here, once.
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildWindow();
    void connectControls();
    void TxtChkin_GotFocus();
    void showOutcome(const CheckinOutcome &outcome);
    void showUnknown(const CheckinOutcome &outcome);
    void applySearchListFont();
    void loadMembers();
    void showNetCaptions();
    void endProgram();
    int checkinsFigure() const;

    AppServices services_;
    CheckinSession session_;
    std::unique_ptr<Appearance> appearance_;
    std::unique_ptr<ProgramEnd> programEnd_;
    QPointer<FrmNetCtl> netCtlDialog_;
    QPointer<frmAbout> about_;
    MenuShortcutGuard *shortcutGuard_;
    bool ended_ = false;
};
