/*
 * Runs the net's main window. The constructor builds the panels and copies pointers to their inner
 * controls into the window's own fields. It then creates the options menu, the identification
 * timer, and the appearance and program-end helpers, and wires the signals. Form_Load must follow
 * construction: it stamps the date, restores stored settings on a later run, loads the member file
 * and checks net control in. Each check-in goes from the check-in box through txtChkin_KeyDown to
 * the session, whose outcome picks the status text, the sound and the list changes. Form_Unload
 * and ErrorHandler both finish in endProgram, and ended_ turns any later Form_Unload into a no-op.
 */
#include "frmMain.h"

#include "FrmNetCtl.h"
#include "MainMenu.h"
#include "MenuShortcutGuard.h"
#include "EarlierReleaseKeys.h"
#include "NetInfoFrame.h"
#include "ProgramEnd.h"
#include "ScreenCentre.h"
#include "frmAbout.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "platform/Sounds.h"
#include "roster/CheckinFrame.h"
#include "roster/MemberRecord.h"
#include "roster/SearchResultsFrame.h"
#include "roster/StationsFrame.h"
#include "roster/StatusText.h"
#include "roster/WideCaretLineEdit.h"
#include "timing/IdentificationTimer.h"
#include "ui/Appearance.h"
#include "ui/OptionsMenu.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Form_Load appends today's date to this caption, so the constant holds only the fixed part.
const QString WindowCaption = QStringLiteral("Brellin Tuesday Night Net  Net Version 1 B1");
}

// Delegates with default start-up values and identity, for a window built without the start-up
// sequence.
frmMain::frmMain(AppServices services, QWidget *parent)
    : frmMain(std::move(services), StartupValues(), NetIdentity(), parent)
{
}

// services_ is declared before session_ in the class, so it is already built when session_ asks
// its folders for the member file path. Reordering those two members would read services_ before
// it exists.
frmMain::frmMain(AppServices services, StartupValues startupValues, NetIdentity netIdentity, QWidget *parent)
    : QMainWindow(parent), startup(std::move(startupValues)), identity(std::move(netIdentity)),
      services_(std::move(services)), session_(services_.folders.memberFilePath())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption);
    // buildWindow must come first, because the helpers below take the menu, the status and ID-time
    // labels and the central widget that it creates.
    buildWindow();
    options = new OptionsMenu(*menu, services_.settings, this);
    identification = new IdentificationTimer(Timer1, *lblIDTime, *lblStatus, services_.sounds, services_.clock,
                                             services_.folders, this);
    appearance_ = std::make_unique<Appearance>(*this, *centralWidget());
    programEnd_ = std::make_unique<ProgramEnd>(services_, *appearance_);
    connectControls();
    shortcutGuard_ = new MenuShortcutGuard(this);
    shortcutGuard_->guardTextBoxes();
}

// Defined here, where Appearance and ProgramEnd are complete types, so the unique_ptr members can
// delete them.
frmMain::~frmMain() = default;

void frmMain::buildWindow()
{
    menu = new MainMenu(this);
    auto *central = new QWidget(this);
    setCentralWidget(central);

    netInfo = new NetInfoFrame(central);
    Fra1 = new CheckinFrame(central);
    FraStations = new StationsFrame(central);
    FraSearch = new SearchResultsFrame(central);
    fraAdd = new MemberEditorFrame(central);
    CmdExit = new QPushButton(QStringLiteral("73"), central);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setAccessibleName(QStringLiteral("73, end the net"));
    CmdExit->setFocusPolicy(Qt::NoFocus);
    CmdExit->setMinimumSize(72, 56);
    QFont exitFont = CmdExit->font();
    exitFont.setPointSize(20);
    exitFont.setBold(true);
    CmdExit->setFont(exitFont);

    // The frames own these controls. The window keeps plain pointers to them so other code reaches
    // them as frmMain members, as the splash does with TxtChkin and netInfo.
    TxtChkin = Fra1->TxtChkin;
    lblStatus = Fra1->lblStatus;
    lblIDTime = Fra1->lblIDTime;
    lst1 = FraStations->lst1;
    lstNF = FraSearch->lstNF;
    lstSG = FraSearch->lstSG;
    lblChkins = netInfo->lblChkins;
    lblMembers = netInfo->lblMembers;

    // A plain arrangement: NET INFO and "73" across the top, the check-in and search
    // panels on the left, the stations list beside them.
    auto *grid = new QGridLayout(central);
    grid->addWidget(netInfo, 0, 0, 1, 2);
    grid->addWidget(CmdExit, 0, 2, Qt::AlignCenter);
    grid->addWidget(Fra1, 1, 0);
    grid->addWidget(fraAdd, 2, 0);
    grid->addWidget(FraSearch, 3, 0);
    // The stations list spans rows 1 to 3 and columns 1 to 2, so it runs down beside all three
    // left-hand panels.
    grid->addWidget(FraStations, 1, 1, 3, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(3, 1);
    resize(1100, 700);
    // With the check-in box as focus proxy, giving the window focus puts the caret in the check-in
    // box.
    setFocusProxy(TxtChkin);
}

void frmMain::connectControls()
{
    connect(TxtChkin, &WideCaretLineEdit::keyDown, this, &frmMain::txtChkin_KeyDown);
    connect(TxtChkin, &WideCaretLineEdit::gotFocus, this, &frmMain::TxtChkin_GotFocus);
    // The filter is a plain callback rather than a signal, because its return value decides
    // whether the key reaches the box.
    TxtChkin->characterFilter = [this](int keyAscii) { return TxtChkin_KeyPress(keyAscii); };
    connect(lst1, &QListWidget::itemClicked, this, &frmMain::lst1_Click);
    // Moving through the list with the keyboard selects a station as a click does,
    // but leaves the focus in the list.
    connect(lst1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only row changes made while the list has focus count, so rows changed by code do not
        // enable Edit and Delete.
        if (row >= 0 && lst1->hasFocus()) {
            menu->mnuEditEdit->setEnabled(true);
            menu->mnuEditDelete->setEnabled(true);
        }
    });
    // The filter watches the viewport, which receives the list's mouse presses, so eventFilter
    // sees a press before the list acts on it.
    lst1->viewport()->installEventFilter(this);
    connect(FraSearch->cmdHide, &QPushButton::clicked, this, &frmMain::cmdHide_Click);
    // The editor is made only after the frames exist, since it is given the window and the add
    // frame.
    memberEditor = new MemberEditor(*this, *fraAdd);
    connect(menu->mnuEditAdd, &QAction::triggered, memberEditor, &MemberEditor::mnuEditAdd_Click);
    connect(menu->mnuEditEdit, &QAction::triggered, memberEditor, &MemberEditor::mnuEditEdit_Click);
    connect(menu->mnuEditDelete, &QAction::triggered, memberEditor, &MemberEditor::mnuEditDelete_Click);
    connect(menu->mnuChgCall, &QAction::triggered, memberEditor, &MemberEditor::mnuChgCall_Click);
    connect(menu->mnuFileDisplayDatabase, &QAction::triggered, memberEditor, &MemberEditor::mnuFileDisplayDatabase_Click);
    connect(CmdExit, &QPushButton::clicked, this, &frmMain::CmdExit_Click);
    // The filter sees each press on 73, so the button turns green on the press itself, before
    // clicked fires on release.
    CmdExit->installEventFilter(this);
    // File > Exit takes the same path as 73, including the question.
    connect(menu->mnuFileExit, &QAction::triggered, this, &frmMain::CmdExit_Click);
    connect(netInfo->CmdChange, &QPushButton::clicked, this, &frmMain::CmdChange_Click);
    connect(menu->mnuChgCtl, &QAction::triggered, this, &frmMain::mnuChgCtl_Click);
    connect(menu->mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
}

void frmMain::Form_Load()
{
    // Every panel is built by now: the menu's shortcuts must win in all their text boxes.
    shortcutGuard_->guardTextBoxes();

    // Record_Control_Geometry comes here, before any stored style changes a control.

    const QDate today = services_.clock.now().date();
    startup.ReportMonth = StartupValues::reportMonthOf(today, QLocale::system());
    // Num Lock is turned off here; the splash turned Caps Lock on.
    SetNumLock(services_.locks, false);
    // The session log commands start in Folders::sessionFolder(), whose last folder is "Sessions".
    setWindowTitle(WindowCaption + QStringLiteral("  ") + QLocale::system().toString(today, QLocale::ShortFormat));
    // Marks the session unchanged before the member file loads and net control is checked in.
    session_.SessionChanged = false;
    centreOnScreen(*this, QSize(startup.ScreenWidthPx, startup.ScreenHeightPx));
    // Edit and Delete stay off until a station is picked in the list, either by lst1_Click or by
    // keyboard movement.
    menu->mnuEditEdit->setEnabled(false);
    menu->mnuEditDelete->setEnabled(false);

    SettingsStore &store = services_.settings;
    // Settings are restored only when this value is not empty. Otherwise the defaults stand.
    if (!store.ReadSetting(QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty()) {
        appearance_->Restore_Appearance(store);
        RemoveEarlierReleaseKeys(store);
        restoreOptions();
    }
    showNetCaptions();
    // Members load after the captions are set and before net control is checked in below, which
    // needs the roster.
    loadMembers();

    // The preamble is loaded into its panel here.

    identification->setScreenSize(QSize(startup.ScreenWidthPx, startup.ScreenHeightPx));
    // Exactly the operator who said YES at start-up hears the identification reminders.
    if (store.ReadSetting(QStringLiteral("Settings"), QStringLiteral("User Name")) == identity.NetCtlName)
        startIdentificationTimer();
    if (!menu->mnuOptionsDisableAutoInsert->isChecked()) {
        // The net control's call is the last word of its caption: net control checks in first.
        TxtChkin->setText(trimSpaces(netInfo->lblNetCtl->text().right(6)));
        // Passing 13 (Enter) sends the call through the same path as a typed check-in.
        txtChkin_KeyDown(13, 0);
    }
}

void frmMain::loadMembers()
{
    QString error;
    Roster &roster = session_.roster();
    // On failure the roster leaves its message in error, and the window reports it both in the
    // status line and in a dialog. The member count is still shown afterwards.
    if (!roster.LoadRoster(&error)) {
        setStatus(StatusText::fileError(error));
        showStatus();
        services_.dialogs.message(this, QString(), error + QStringLiteral("\n\nNo member can be checked in, added or changed until the member file can be read."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
    }
    netInfo->showMemberCount(roster.memberCount(), true);
}

void frmMain::txtChkin_KeyDown(int keyCode, int /*shift*/)
{
    // Other keys are ignored unless an add is pending. While AddPending is set, every key press
    // goes on to the session.
    if (keyCode != 13 && !AddPending)
        return;
    // KeepStatus lets a message set just before this entry survive it. It is cleared only once a
    // valid outcome has been shown.
    if (!KeepStatus)
        setStatus(QString());

    const CheckinOutcome outcome = session_.enter(TxtChkin->text(), !AddPending);
    // The box is emptied whatever the outcome, including an invalid call.
    TxtChkin->clear();
    if (outcome.kind == CheckinOutcome::Invalid) {
        setStatus(StatusText::invalidCall(outcome.call));
        showStatus();
        services_.sounds.play(Sounds::ding());
        Change_Caret();
        return;
    }
    showOutcome(outcome);
    KeepStatus = false;
    Change_Caret();
}

void frmMain::showOutcome(const CheckinOutcome &outcome)
{
    switch (outcome.kind) {
    // For a station that is already listed, nothing is added: it only plays a ding and puts focus
    // back in the box.
    case CheckinOutcome::Duplicate:
        setStatus(StatusText::duplicate());
        services_.sounds.play(Sounds::ding());
        TxtChkin->setFocus();
        showStatus();
        break;
    case CheckinOutcome::Listed:
        // The session has given the member a slot. A successful listing also ends any pending add.
        AppendStation(outcome.slot);
        AddPending = false;
        // A write error does not undo the listing: the station is shown and the error is reported
        // beside it.
        if (!outcome.writeError.isEmpty()) {
            setStatus(StatusText::fileError(outcome.writeError));
            showStatus();
        }
        break;
    case CheckinOutcome::Unknown:
        showUnknown(outcome);
        break;
    // txtChkin_KeyDown returns before calling this for Invalid, and it is the only caller, so this
    // case is never reached.
    case CheckinOutcome::Invalid:
        break;
    }
}

void frmMain::showUnknown(const CheckinOutcome &outcome)
{
    setStatus(StatusText::notFound(outcome.call));
    showStatus();
    services_.sounds.play(Sounds::tada());
    // The unknown call goes into the not-found list and the session's near matches into the
    // suggestions list. Both lists keep earlier entries until Hide clears them.
    lstNF->addItem(outcome.call);
    applySearchListFont();
    lstSG->addItems(outcome.suggestions.calls);
    // The panel flashes only when the suggestion search reached its end and the flash option is
    // not checked.
    if (outcome.suggestions.reachedEnd && !menu->mnuOptionsDisableWindowFlash->isChecked())
        FraSearch->FlashSearchResults();
}

void frmMain::applySearchListFont()
{
    // The search lists follow the lists' size as restored at start-up (10 when none is stored).
    for (QListWidget *list : {lstNF, lstSG}) {
        QFont font = list->font();
        font.setPointSize(appearance_->controlsFontSize);
        list->setFont(font);
    }
}

void frmMain::AppendStation(int slot)
{
    lst1->addItem(StationLine(session_.roster().slot(slot)));
    const int count = lst1->count();
    // Once there are more than four lines, the fourth line from the end is scrolled to the top so
    // the newest four stay in view. With 10 lines, for example, item 6 goes to the top.
    if (count > 4)
        lst1->scrollToItem(lst1->item(count - 4), QAbstractItemView::PositionAtTop);
    // The check-ins label shows the list's line count, and checkinsFigure reads it back for the
    // end-of-run question.
    lblChkins->setText(QString::number(count));
}

int frmMain::TxtChkin_KeyPress(int keyAscii)
{
    // Any key other than Enter passes through unchanged.
    if (keyAscii != 13)
        return keyAscii;
    if (menu->mnuOptionsDisableEnterKeyDing->isChecked())
        return 0;
    services_.sounds.beep();
    return keyAscii;
}

void frmMain::restoreOptions()
{
    options->restoreOptions();
}

void frmMain::startIdentificationTimer()
{
    identification->start();
}

void frmMain::IDTimer_Timer()
{
    identification->IDTimer_Timer();
}

void frmMain::Timer1_Timer()
{
    identification->Timer1_Timer();
}

void frmMain::Change_Caret()
{
    // Called after each entry, on the box's focus and on mouse presses in the window, so the wide
    // caret is restored whatever happened last.
    TxtChkin->setCaret(5, 95);
}

void frmMain::TxtChkin_GotFocus()
{
    // A change of call sign waits for its new call; a pending add for the member's name.
    if (memberEditor->ChangeCallMode) {
        fraAdd->TxtNew->setFocus();
        return;
    }
    Change_Caret();
    if (AddPending)
        fraAdd->txtName->setFocus();
}

void frmMain::setStatus(const QString &text)
{
    lblStatus->setText(text);
    // Clearing the status sends no accessibility event, so a screen reader hears only new
    // messages.
    if (!text.isEmpty()) {
        // Screen readers announce the new status as the label's changed name.
        lblStatus->setAccessibleName(trimSpaces(text.trimmed()));
        QAccessibleEvent event(lblStatus, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void frmMain::showStatus()
{
    // While Timer1 runs, this call leaves the label's visibility alone; the text has still been
    // set by setStatus.
    if (!isIdAlertRunning())
        lblStatus->setVisible(true);
}

// A click picks a station for Edit and Delete, then returns focus to the check-in box so the next
// call can be typed at once.
void frmMain::lst1_Click()
{
    menu->mnuEditEdit->setEnabled(true);
    menu->mnuEditDelete->setEnabled(true);
    TxtChkin->setFocus();
}

void frmMain::lst1_MouseDown(Qt::MouseButton button, const QPoint &globalPos)
{
    // A right press shows the Edit menu at the pointer with Add and Change Control disabled while
    // it is open. Change Control is enabled again after either kind of press.
    if (button == Qt::RightButton) {
        menu->mnuEditAdd->setEnabled(false);
        menu->mnuChgCtl->setEnabled(false);
        menu->mnuEdit->exec(globalPos);
    } else {
        menu->mnuEditAdd->setEnabled(true);
    }
    menu->mnuChgCtl->setEnabled(true);
    TxtChkin->setFocus();
}

void frmMain::cmdHide_Click()
{
    // Hiding the search results also cancels a pending add.
    lstNF->clear();
    AddPending = false;
    lstSG->clear();
    if (!lblStatus->text().isEmpty())
        setStatus(QString());
    TxtChkin->setFocus();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on 73 are only observed; the event goes on to the base class so the button still
    // gets it.
    if (watched == CmdExit && event->type() == QEvent::MouseButtonPress)
        CmdExit_MouseDown();
    if (watched == lst1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        lst1_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
        // A right press opens the Edit menu and does not select a line.
        return mouse->button() == Qt::RightButton;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showNetCaptions()
{
    netInfo->lblNetMgr->setText(NetIdentity::caption(identity.NetMgrName, identity.NetMgrCall));
    netInfo->lblNetCtl->setText(NetIdentity::caption(identity.NetCtlName, identity.NetCtlCall));
}

int frmMain::checkinsFigure() const
{
    // The figure is the number at the start of the check-ins label text.
    return int(SettingValue::leadingNumber(lblChkins->text()));
}

void frmMain::CmdExit_Click()
{
    // A false answer means the operator stays in the net, so the caret and focus go back to the
    // check-in box.
    if (!programEnd_->askSaveSession(this, checkinsFigure())) {
        Change_Caret();
        TxtChkin->setFocus();
        return;
    }
    Form_Unload();
}

void frmMain::CmdExit_MouseDown()
{
    // Pure green (65280) from the first press on, whatever the answer that follows.
    QPalette palette = CmdExit->palette();
    palette.setColor(QPalette::Button, QColor(0, 255, 0));
    CmdExit->setPalette(palette);
}

void frmMain::Form_Unload()
{
    // A second call, from any way out, does nothing once the program has ended.
    if (ended_)
        return;
    // ProgramEnd::unload runs only when both the net control and net manager captions are filled
    // in.
    if (!netInfo->lblNetCtl->text().isEmpty() && !netInfo->lblNetMgr->text().isEmpty())
        programEnd_->unload();
    endProgram();
}

bool frmMain::ErrorHandler(const QString &description)
{
    if (!programEnd_->handleFailure(this, description, checkinsFigure()))
        return false;
    // Ends at once: the window's own end (styles, first-run marker, Caps Lock) does not run.
    endProgram();
    return true;
}

void frmMain::endProgram()
{
    // ended_ is set first, so Form_Unload stops at once if anything below leads back into it.
    ended_ = true;
    // Child timers are found by search. Timer1, the identification timer and the search panel's
    // Timer2 are also stopped by name, since member objects may not be among the window's QTimer
    // children.
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
    Timer1.stop();
    identification->IDTimer.stop();
    FraSearch->Timer2.stop();
    // QPointer becomes null once a dialog has been deleted, so only windows that still exist are
    // hidden.
    for (QWidget *window : {static_cast<QWidget *>(netCtlDialog_.data()), static_cast<QWidget *>(about_.data())}) {
        if (window)
            window->hide();
    }
    hide();
    // The window itself is only hidden here, not deleted; the signal tells whoever listens that
    // the run is over.
    emit programEnded();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // From the title bar: the window's end without the question.
    Form_Unload();
    // The event is accepted after Form_Unload, so a title-bar close cannot be cancelled.
    event->accept();
}

void frmMain::mousePressEvent(QMouseEvent *event)
{
    // A click on the window's own area restores the check-in caret before normal handling.
    Change_Caret();
    QMainWindow::mousePressEvent(event);
}

void frmMain::CmdChange_Click()
{
    // Only one modeless dialog exists at a time; a second press brings the open one to the front.
    if (netCtlDialog_) {
        netCtlDialog_->raise();
        netCtlDialog_->activateWindow();
        return;
    }
    netCtlDialog_ = new FrmNetCtl(*this);
    // The dialog deletes itself when finished, and QPointer then clears netCtlDialog_, so the next
    // press makes a new one.
    connect(netCtlDialog_, &QDialog::finished, netCtlDialog_, &QObject::deleteLater);
    netCtlDialog_->show();
}

void frmMain::mnuChgCtl_Click()
{
    // The dialog already open beside the window is the one to use.
    if (netCtlDialog_) {
        CmdChange_Click();
        return;
    }
    // The flag is set before the modal run. This dialog lives on the stack and is gone when exec
    // returns.
    OpenedFromMenu = true;
    FrmNetCtl dialog(*this);
    dialog.exec();
}

void frmMain::mnuAbout_Click()
{
    if (!about_) {
        // The dialog is created on first use and again after any close, since WA_DeleteOnClose
        // deletes it and QPointer clears about_.
        about_ = new frmAbout(QSize(startup.ScreenWidthPx, startup.ScreenHeightPx), this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}
