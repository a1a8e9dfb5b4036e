#pragma once

#include "AppServices.h"
#include "NetIdentity.h"
#include "StartupValues.h"
#include "roster/CheckinOptions.h"
#include "roster/CheckinSession.h"
#include "appearance/ControlScaling.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class Appearance;
class CheckinDesk;
class CompanionWindows;
class CheckinPanel;
class FormatCommands;
class IdentificationTimer;
class LayoutSurface;
class LogoutRequest;
class MainMenu;
class MemberEditor;
class MemberEditorPanel;
class MenuShortcutGuard;
class NetInfoPanel;
class NetJournal;
class NetHistoryParts;
class NetTrafficParts;
class NetSharingParts;
class NetExportCommands;
class NetJournalRecorder;
class NoticeBar;
class OptionsMenu;
class PreamblePanel;
class ProgramEnd;
class QSessionManager;
class SessionFiles;
class SessionWindow;
class QPushButton;
class ScaledPicture;
class SearchResultsPanel;
class StartupGeometry;
class StationsPanel;

// The main window, where the net is run: an assembly of the panels (net info, check-in,
// stations, search results, member editor, preamble), laid out in proportion to the
// window, and the objects that hold the run's state (the check-in session with the
// roster, the options, the identity) and drive the panels (CheckinDesk, MemberEditor,
// the identification timer, the appearance and its Format commands, the journal of the
// running net). It wires them together and owns the ways out of the program. Warnings
// that arrive on their own during the net (the journal's) go to a notice bar above the
// panels, never to a box that would take the keys meant for the call box.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(AppServices services, QWidget *parent = nullptr);
    // The values and the identity that start-up settled.
    MainWindow(AppServices services, StartupValues startup, NetIdentity identity, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Brings the window up: date caption, stored styles and options, member file,
    // identification reminders, net control checked in first.
    void load();
    // Start-up found no net control: NET INFO says "NONE".
    void showNoNetControl();
    // After start-up: a net that ended abnormally is offered back (Yes restores it, No
    // keeps its journal aside).
    void offerJournalRestore();
    static QString historyWarning(const QString &reason)
    {
        return reason + QStringLiteral(" The net goes on; it is written to the history at the next save.");
    }
    // File > Export CSV: the running net's stations with their check-in times.
    void exportCsv();
    void focusCallBox();

    // The ways out. "73", File > Exit, the window's close button and a desktop logout
    // ask the same questions: whether to save the session log when the net has unsaved
    // changes, then whether the net goes into the month's figures. Cancel at either, or a
    // save that failed or was cancelled, goes back to the net. A net left unsaved has its
    // journal kept aside as it ends. handleFailure reports a failed command and returns
    // true when the program is ending (the caller then stops at once).
    void askToEndNet();
    // A logout that allows no questions leaves the net to its journal: offered back at
    // the next start, as after a crash.
    void answerLogout(LogoutRequest &logout);
    bool handleFailure(const QString &description);
    bool hasEnded() const { return ended_; }

    MainMenu &menu() { return *menu_; }
    CheckinSession &session() { return session_; }
    CheckinDesk &checkinDesk() { return *desk_; }
    MemberEditor &memberEditor() { return *memberEditor_; }
    SessionFiles &sessionFiles() { return *sessionFiles_; }
    Appearance &appearance() { return *appearance_; }
    FormatCommands &formatCommands() { return *formatCommands_; }
    LayoutSurface &surface() { return *surface_; }
    PreamblePanel &preamble() { return *preamble_; }
    IdentificationTimer &identificationTimer() { return *identification_; }
    NetJournal &journal() { return *journal_; }
    NoticeBar &noticeBar() { return *noticeBar_; }
    NetSharingParts &sharing() { return *sharing_; }
    const NetIdentity &identity() const { return identity_; }
    const StartupValues &startupValues() const { return startup_; }

    // A journal that stopped being written, told in the notice bar and the status line.
    static QString journalWarning(const QString &reason);
    static QString journalStatus() { return QStringLiteral("\r\nNET NOT PROTECTED"); }

signals:
    // The program is over: every way out ends here, once.
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPanels();
    void buildControllers();
    void connectCommands();
    void onStationClicked();
    void onStationSelected();
    void onStationPressed(Qt::MouseButton button, const QPoint &globalPos);
    void onStationsReplaced();
    void markExitPressed();
    void loadMembers();
    void showNetCaptions();
    void checkInNetControl();
    void recordStartGeometry();
    void restoreAppearance();
    void followResize();
    std::optional<ControlScaling> presentScaling() const;
    void keepChosenFonts(const QStringList &controls);
    void takeFocusAfterLayout();
    void connectFormatCommands();
    void startJournal();
    void tellJournalUnprotected(const QString &reason);
    void tellHistoryUnwritten(const QString &reason);
    void backToNet();
    // An orderly end closes the journal, or keeps it aside when the operator left the
    // net unsaved; an end after a failure report keeps it, so the net can be restored.
    enum class JournalEnd { Close, SetAsideUnsaved, KeepForRestore };
    // The questions of an orderly end; nothing when the operator stays in the net.
    std::optional<JournalEnd> askToLeave();
    void endOrderly(JournalEnd journalEnd);
    void onCommitDataRequest(QSessionManager &manager);
    void endProgram(JournalEnd journalEnd);
    QSize screenSize() const;

    AppServices services_;
    StartupValues startup_;
    NetIdentity identity_;
    CheckinSession session_;
    CheckinOptions options_;

    MainMenu *menu_;
    NoticeBar *noticeBar_;
    LayoutSurface *surface_;
    ScaledPicture *picture_;
    PreamblePanel *preamble_;
    NetInfoPanel *netInfo_;
    CheckinPanel *checkinPanel_;
    StationsPanel *stationsPanel_;
    SearchResultsPanel *searchPanel_;
    MemberEditorPanel *editorPanel_;
    QPushButton *exitButton_;

    CheckinDesk *desk_;
    MemberEditor *memberEditor_;
    OptionsMenu *optionsMenu_;
    IdentificationTimer *identification_;
    MenuShortcutGuard *shortcutGuard_;
    std::unique_ptr<Appearance> appearance_;
    FormatCommands *formatCommands_;
    std::unique_ptr<StartupGeometry> startGeometry_;
    bool firstRun_ = true;
    std::unique_ptr<ProgramEnd> programEnd_;
    std::unique_ptr<SessionWindow> sessionView_;
    SessionFiles *sessionFiles_;
    CompanionWindows *companions_;
    NetJournal *journal_;
    NetJournalRecorder *journalRecorder_;
    NetHistoryParts *history_ = nullptr;
    NetTrafficParts *traffic_ = nullptr;
    NetExportCommands *exports_ = nullptr;
    NetSharingParts *sharing_ = nullptr;
    bool ended_ = false;
};
