#include "MainWindow.h"

#include "AboutDialog.h"
#include "EarlierReleaseKeys.h"
#include "MainMenu.h"
#include "MainWindowSessionView.h"
#include "MenuShortcutGuard.h"
#include "NetInfoPanel.h"
#include "NetManagerDialog.h"
#include "ProgramEnd.h"
#include "ScreenCentre.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorPanel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "report/ReportEditorDialog.h"
#include "report/ReportWindow.h"
#include "roster/CheckinDesk.h"
#include "roster/CheckinPanel.h"
#include "roster/MemberFileTexts.h"
#include "roster/MemberRecord.h"
#include "roster/SearchResultsPanel.h"
#include "roster/StationsPanel.h"
#include "roster/StatusText.h"
#include "roster/WideCaretLineEdit.h"
#include "sessions/SessionFiles.h"
#include "timing/IdentificationTimer.h"
#include "ui/Appearance.h"
#include "ui/OptionsMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {
const QString WindowCaption = QStringLiteral("Brellin Tuesday Night Net  Net Version 1 B1");
}

MainWindow::MainWindow(AppServices services, QWidget *parent)
    : MainWindow(std::move(services), StartupValues(), NetIdentity(), parent)
{
}

MainWindow::MainWindow(AppServices services, StartupValues startup, NetIdentity identity, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services)), startup_(std::move(startup)), identity_(std::move(identity)),
      session_(services_.folders.memberFilePath())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption);
    buildPanels();
    buildControllers();
    connectCommands();
    shortcutGuard_ = new MenuShortcutGuard(this);
    shortcutGuard_->guardTextBoxes();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPanels()
{
    menu_ = new MainMenu(this);
    auto *central = new QWidget(this);
    setCentralWidget(central);

    netInfo_ = new NetInfoPanel(central);
    checkinPanel_ = new CheckinPanel(central);
    stationsPanel_ = new StationsPanel(central);
    searchPanel_ = new SearchResultsPanel(central);
    editorPanel_ = new MemberEditorPanel(central);
    exitButton_ = new QPushButton(QStringLiteral("73"), central);
    exitButton_->setObjectName(QStringLiteral("CmdExit"));
    exitButton_->setAccessibleName(QStringLiteral("73, end the net"));
    exitButton_->setFocusPolicy(Qt::NoFocus);
    exitButton_->setMinimumSize(72, 56);
    QFont exitFont = exitButton_->font();
    exitFont.setPointSize(20);
    exitFont.setBold(true);
    exitButton_->setFont(exitFont);

    // A plain arrangement: NET INFO and "73" across the top, the check-in and search
    // panels on the left, the stations list beside them.
    auto *grid = new QGridLayout(central);
    grid->addWidget(netInfo_, 0, 0, 1, 2);
    grid->addWidget(exitButton_, 0, 2, Qt::AlignCenter);
    grid->addWidget(checkinPanel_, 1, 0);
    grid->addWidget(editorPanel_, 2, 0);
    grid->addWidget(searchPanel_, 3, 0);
    grid->addWidget(stationsPanel_, 1, 1, 3, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(3, 1);
    resize(1100, 700);
    setFocusProxy(checkinPanel_->callBox());
}

void MainWindow::buildControllers()
{
    optionsMenu_ = new OptionsMenu({menu_->disableEnterKeyDing, menu_->disableAutoInsert, menu_->disableWindowFlash,
                                    menu_->changeQrzLogin},
                                   options_, services_.settings, this);
    desk_ = new CheckinDesk(session_, *checkinPanel_, *stationsPanel_, *searchPanel_, services_.sounds, options_, this);
    memberEditor_ = new MemberEditor(session_, *desk_, *editorPanel_, *stationsPanel_, services_.sounds,
                                     services_.dialogs, options_, {menu_->addMember, menu_->changeNetManager}, this);
    identification_ = new IdentificationTimer(*checkinPanel_->idAlertLabel(), *checkinPanel_->statusLabel(),
                                              services_.sounds, services_.clock, services_.folders, this);
    appearance_ = std::make_unique<Appearance>(*this, *centralWidget());
    programEnd_ = std::make_unique<ProgramEnd>(services_, *appearance_);
    sessionView_ = std::make_unique<MainWindowSessionView>(*this, *stationsPanel_, *netInfo_, identity_.netControlCall,
                                                           [this] {
                                                               desk_->showWideCaret();
                                                               desk_->focusCallBox();
                                                           });
    sessionFiles_ = new SessionFiles(*sessionView_, session_, services_.dialogs, services_.clock, services_.folders, this);
}

void MainWindow::connectCommands()
{
    connect(identification_, &IdentificationTimer::alertRunningChanged, desk_, &CheckinDesk::setIdAlertRunning);
    connect(stationsPanel_, &StationsPanel::countChanged, netInfo_, &NetInfoPanel::showCheckins);
    connect(stationsPanel_, &StationsPanel::lineClicked, this, &MainWindow::onStationClicked);
    connect(stationsPanel_, &StationsPanel::lineSelected, this, &MainWindow::onStationSelected);
    connect(stationsPanel_, &StationsPanel::pressed, this, &MainWindow::onStationPressed);
    connect(memberEditor_, &MemberEditor::memberCountChanged, this,
            [this](int count) { netInfo_->showMemberCount(count, false); });

    connect(menu_->addMember, &QAction::triggered, memberEditor_, &MemberEditor::startAdd);
    connect(menu_->editMember, &QAction::triggered, memberEditor_, &MemberEditor::editSelectedStation);
    connect(menu_->deleteMember, &QAction::triggered, memberEditor_, &MemberEditor::deleteSelectedStation);
    connect(menu_->changeCallSign, &QAction::triggered, memberEditor_, &MemberEditor::startChangeCall);
    connect(menu_->displayDatabase, &QAction::triggered, memberEditor_, &MemberEditor::displayDatabase);

    connect(menu_->openLog, &QAction::triggered, sessionFiles_, &SessionFiles::open);
    connect(menu_->saveLog, &QAction::triggered, sessionFiles_, &SessionFiles::save);
    connect(menu_->saveLogAs, &QAction::triggered, sessionFiles_, &SessionFiles::saveAs);
    connect(sessionFiles_, &SessionFiles::stationsReplaced, this, &MainWindow::onStationsReplaced);
    connect(menu_->monthlyReport, &QAction::triggered, this, &MainWindow::showMonthlyReport);
    connect(menu_->reportEditor, &QAction::triggered, this, &MainWindow::openReportEditor);

    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::askToEndNet);
    exitButton_->installEventFilter(this);
    connect(menu_->exit, &QAction::triggered, this, &MainWindow::askToEndNet);
    connect(netInfo_, &NetInfoPanel::changeManagerRequested, this, &MainWindow::showNetManagerDialog);
    connect(menu_->changeNetManager, &QAction::triggered, this, &MainWindow::openNetManagerFromMenu);
    connect(menu_->about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::load()
{
    // Every panel is built by now: the menu's shortcuts must win in all their text boxes.
    shortcutGuard_->guardTextBoxes();

    const QDate today = services_.clock.now().date();
    startup_.reportMonth = StartupValues::reportMonthOf(today, QLocale::system());
    setNumLock(services_.locks, false);
    // The session log commands start in Folders::sessionFolder(), whose last folder is "Sessions".
    setWindowTitle(WindowCaption + QStringLiteral("  ") + QLocale::system().toString(today, QLocale::ShortFormat));
    session_.sessionChanged = false;
    centreOnScreen(*this, screenSize());
    menu_->editMember->setEnabled(false);
    menu_->deleteMember->setEnabled(false);

    SettingsStore &store = services_.settings;
    if (!store.readSetting(QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty()) {
        appearance_->restore(store);
        desk_->setSearchListPointSize(appearance_->controlsFontSize);
        removeEarlierReleaseKeys(store);
        optionsMenu_->restoreOptions();
    }
    showNetCaptions();
    loadMembers();

    identification_->setScreenSize(screenSize());
    // Exactly the operator who said YES at start-up hears the identification reminders.
    if (store.readSetting(QStringLiteral("Settings"), QStringLiteral("User Name")) == identity_.netControlName)
        identification_->start();
    if (options_.autoInsert)
        checkInNetControl();
}

void MainWindow::checkInNetControl()
{
    // The net control's call is the last word of its caption: net control checks in first.
    desk_->enterCall(trimSpaces(netInfo_->netControl().right(6)));
}

void MainWindow::loadMembers()
{
    QString error;
    Roster &roster = session_.roster();
    if (!roster.load(&error)) {
        desk_->setStatus(StatusText::fileError(error));
        desk_->showStatus();
        services_.dialogs.message(this, QString(), error + QStringLiteral("\n\nNo member can be checked in, added or changed until the member file can be read."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
    } else if (roster.isDamaged()) {
        // The roster holds its writes until the operator agrees to them.
        const QString question = MemberFileTexts::damagedFileQuestion(roster.filePath(), roster.loadedSize());
        if (services_.dialogs.message(this, QString(), question, Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation,
                                      Dialogs::Button::No) == Dialogs::Button::Yes)
            roster.allowWrites();
    }
    netInfo_->showMemberCount(roster.memberCount(), true);
}

void MainWindow::showNetCaptions()
{
    netInfo_->setNetManager(NetIdentity::caption(identity_.netManagerName, identity_.netManagerCall));
    netInfo_->setNetControl(NetIdentity::caption(identity_.netControlName, identity_.netControlCall));
}

void MainWindow::showNoNetControl()
{
    netInfo_->setNetControl(QStringLiteral("NONE"));
}

void MainWindow::focusCallBox()
{
    desk_->focusCallBox();
}

QSize MainWindow::screenSize() const
{
    return QSize(startup_.screenWidthPx, startup_.screenHeightPx);
}

// ---- The stations list

void MainWindow::onStationSelected()
{
    menu_->editMember->setEnabled(true);
    menu_->deleteMember->setEnabled(true);
}

void MainWindow::onStationClicked()
{
    onStationSelected();
    desk_->focusCallBox();
}

void MainWindow::onStationPressed(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton) {
        menu_->addMember->setEnabled(false);
        menu_->changeNetManager->setEnabled(false);
        menu_->editMenu->exec(globalPos);
    } else {
        menu_->addMember->setEnabled(true);
    }
    menu_->changeNetManager->setEnabled(true);
    desk_->focusCallBox();
}

void MainWindow::onStationsReplaced()
{
    // No line of the earlier net stays selected: Edit and Delete wait for a new choice.
    stationsPanel_->stationsList()->setCurrentRow(-1);
    menu_->editMember->setEnabled(false);
    menu_->deleteMember->setEnabled(false);
}

// ---- The ways out

void MainWindow::askToEndNet()
{
    if (!programEnd_->askSaveSession(this, netInfo_->checkinsFigure())) {
        desk_->showWideCaret();
        desk_->focusCallBox();
        return;
    }
    endOrderly();
}

void MainWindow::markExitPressed()
{
    // Pure green (65280) from the first press on, whatever the answer that follows.
    QPalette palette = exitButton_->palette();
    palette.setColor(QPalette::Button, QColor(0, 255, 0));
    exitButton_->setPalette(palette);
}

void MainWindow::endOrderly()
{
    if (ended_)
        return;
    if (!netInfo_->netControl().isEmpty() && !netInfo_->netManager().isEmpty())
        programEnd_->unload();
    endProgram();
}

bool MainWindow::handleFailure(const QString &description)
{
    if (!programEnd_->handleFailure(this, description, netInfo_->checkinsFigure()))
        return false;
    // Ends at once: the window's own end (styles, first-run marker, Caps Lock) does not run.
    endProgram();
    return true;
}

void MainWindow::endProgram()
{
    ended_ = true;
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
    identification_->stop();
    searchPanel_->stopFlashing();
    for (QWidget *window : {static_cast<QWidget *>(netManagerDialog_.data()), static_cast<QWidget *>(about_.data()),
                            static_cast<QWidget *>(reportWindow_.data())}) {
        if (window)
            window->hide();
    }
    hide();
    emit programEnded();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == exitButton_ && event->type() == QEvent::MouseButtonPress)
        markExitPressed();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // From the title bar: the window's end without the question.
    endOrderly();
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    desk_->showWideCaret();
    QMainWindow::mousePressEvent(event);
}

// ---- Dialogs beside the window

void MainWindow::showNetManagerDialog()
{
    if (netManagerDialog_) {
        netManagerDialog_->raise();
        netManagerDialog_->activateWindow();
        return;
    }
    netManagerDialog_ = new NetManagerDialog(identity_, services_.settings, screenSize(), !netInfo_->netManager().isEmpty(), this);
    connect(netManagerDialog_, &NetManagerDialog::managerChanged, this,
            [this](const QString &name, const QString &call) { netInfo_->setNetManager(NetIdentity::caption(name, call)); });
    connect(netManagerDialog_, &QDialog::finished, this, [this] {
        // The main window takes the keyboard back even where no window manager hands it over.
        activateWindow();
        desk_->focusCallBox();
    });
    connect(netManagerDialog_, &QDialog::finished, netManagerDialog_, &QObject::deleteLater);
    netManagerDialog_->show();
}

void MainWindow::openNetManagerFromMenu()
{
    // The dialog already open beside the window is the one to use.
    if (netManagerDialog_) {
        showNetManagerDialog();
        return;
    }
    NetManagerDialog dialog(identity_, services_.settings, screenSize(), !netInfo_->netManager().isEmpty(), this);
    connect(&dialog, &NetManagerDialog::managerChanged, this,
            [this](const QString &name, const QString &call) { netInfo_->setNetManager(NetIdentity::caption(name, call)); });
    dialog.exec();
    // Back to the control that had the focus before the menu opened the dialog.
    activateWindow();
}

void MainWindow::showAbout()
{
    if (!about_) {
        about_ = new AboutDialog(screenSize(), this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::showMonthlyReport()
{
    // The window shows the figures as they were when it opened; a second command brings it forward.
    if (!reportWindow_) {
        reportWindow_ = new ReportWindow(services_.settings, services_.dialogs, services_.clipboard, services_.clock,
                                         startup_.reportMonth, this);
        reportWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    reportWindow_->show();
    reportWindow_->raise();
    reportWindow_->activateWindow();
}

void MainWindow::openReportEditor()
{
    ReportEditorDialog editor(services_.settings, services_.dialogs, this);
    editor.exec();
    activateWindow();
    desk_->focusCallBox();
}
