#include "MainWindow.h"

#include "CompanionWindows.h"
#include "EarlierReleaseKeys.h"
#include "JournalRestore.h"
#include "MainMenu.h"
#include "MainWindowSessionView.h"
#include "MenuShortcutGuard.h"
#include "NetCsvExport.h"
#include "NetInfoPanel.h"
#include "NetHistoryParts.h"
#include "NetTrafficParts.h"
#include "NetSharingParts.h"
#include "HistoryPasswordPrompt.h"
#include "NetExportCommands.h"
#include "NetHistoryRecorder.h"
#include "checkin/FlagsDesk.h"
#include "history/HistoryService.h"
#include "NetJournalRecorder.h"
#include "journal/NetJournal.h"
#include "ProgramEnd.h"
#include "ScreenCentre.h"
#include "members/MemberEditor.h"
#include "members/MemberEditorPanel.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/QtLogoutRequest.h"
#include "platform/SettingsStore.h"
#include "checkin/CheckinDesk.h"
#include "checkin/CheckinPanel.h"
#include "roster/MemberFileTexts.h"
#include "roster/MemberRecord.h"
#include "checkin/SearchResultsPanel.h"
#include "checkin/StationsPanel.h"
#include "roster/StatusText.h"
#include "widgets/WideCaretLineEdit.h"
#include "sessions/SessionFiles.h"
#include "timing/IdentificationTimer.h"
#include "appearance/Appearance.h"
#include "appearance/ColourValue.h"
#include "appearance/ControlScaling.h"
#include "appearance/FormatCommands.h"
#include "appearance/InitialStyles.h"
#include "appearance/LayoutSurface.h"
#include "appearance/NoticeBar.h"
#include "appearance/OptionsMenu.h"
#include "appearance/PreamblePanel.h"
#include "appearance/ProportionalLayout.h"
#include "appearance/ScaledPicture.h"
#include "appearance/StartupGeometry.h"
#include "appearance/StoredStyles.h"
#include "appearance/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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
    // The notice bar, shown, takes its height from the top of the client area; the
    // arrangement goes on in proportion below it.
    auto *client = new QWidget(this);
    noticeBar_ = new NoticeBar(client);
    surface_ = new LayoutSurface(client);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(noticeBar_);
    column->addWidget(surface_, 1);
    setCentralWidget(client);

    picture_ = new ScaledPicture(surface_);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAccessibleName(QStringLiteral("Kestrelo Net"));
    picture_->load(shippedDataFolder() + QStringLiteral("/NetBanner.png"));
    netInfo_ = new NetInfoPanel(surface_);
    checkinPanel_ = new CheckinPanel(surface_);
    stationsPanel_ = new StationsPanel(surface_);
    searchPanel_ = new SearchResultsPanel(surface_);
    editorPanel_ = new MemberEditorPanel(surface_);
    preamble_ = new PreamblePanel(surface_);
    exitButton_ = new QPushButton(QStringLiteral("73"), surface_);
    exitButton_->setObjectName(QStringLiteral("CmdExit"));
    exitButton_->setAccessibleName(QStringLiteral("73, end the net"));
    exitButton_->setFocusPolicy(Qt::NoFocus);
    for (QWidget *panel : std::initializer_list<QWidget *>{picture_, netInfo_, exitButton_, checkinPanel_, editorPanel_,
                                                          searchPanel_, stationsPanel_, preamble_})
        surface_->addPanel(panel);
    InitialStyles::apply(*this, *surface_, InitialStyles::scaleFor(screenSize()));

    const QSize design = ProportionalLayout::designSize();
    resize(design.width(), design.height() + menuBar()->sizeHint().height());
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
    appearance_ = std::make_unique<Appearance>(*this, *surface_);
    programEnd_ = std::make_unique<ProgramEnd>(services_, *appearance_);
    sessionView_ = std::make_unique<MainWindowSessionView>(*this, *stationsPanel_, *netInfo_, identity_.netControlCall,
                                                           [this] {
                                                               desk_->showWideCaret();
                                                               desk_->focusCallBox();
                                                           });
    companions_ = new CompanionWindows(*this, services_, screenSize(), identity_, startup_.reportMonth, *netInfo_,
                                       [this] { desk_->focusCallBox(); });
    sessionFiles_ = new SessionFiles(*sessionView_, session_, services_.dialogs, services_.clock, services_.folders, this);
    journal_ = new NetJournal(services_.folders.journalFolder(), services_.clock, this);
    journalRecorder_ = new NetJournalRecorder(*journal_, session_,
                                              {*desk_, *memberEditor_, *netInfo_, *sessionFiles_, *stationsPanel_}, this);
    formatCommands_ = new FormatCommands({menu_->formatControlsFont, menu_->formatControlsFontColour,
                                          menu_->formatControlsBackground, menu_->formatFormFont,
                                          menu_->formatFormFontColour, menu_->formatFormBackground,
                                          menu_->formatFormLineColour, menu_->formatFormDataFont,
                                          menu_->formatFormDataFontColour, menu_->formatMemberColour},
                                         *this, *surface_, *appearance_, services_.dialogs, services_.settings, this);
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
    // Made after the journal's recorder: the journal has each change before the history reads it.
    if (services_.history) {
        history_ = new NetHistoryParts(*services_.history, services_,
                                       {*journal_, session_, *desk_, *memberEditor_, *sessionFiles_, *menu_, identity_, *this}, this);
        connect(services_.history, &HistoryService::writeFailed, this, &MainWindow::tellHistoryUnwritten);
        new HistoryPasswordPrompt(*services_.history, services_.dialogs, *this, *noticeBar_, this);
    }
    traffic_ = new NetTrafficParts(services_, {*journal_, session_, *desk_, *checkinPanel_, *stationsPanel_,
                                               *memberEditor_, *menu_, *this}, this);
    if (history_)
        history_->setClubFlags(traffic_->flags().clubFlags().clubFlags());
    const auto currentNet = [this] {
        return history_ ? history_->currentNet()
                        : NetHistoryRecorder::netOf(*journal_, identity_, *sessionFiles_, HistoryNet::Source::Live,
                                                    traffic_->flags().clubFlags().clubFlags());
    };
    exports_ = new NetExportCommands(services_, {*menu_, *this, currentNet, WindowCaption.section(QStringLiteral("  "), 0, 0),
                                                 identity_.userCall, *noticeBar_}, this);
    sharing_ = new NetSharingParts(services_, {*journal_, *menu_, *traffic_, *noticeBar_, identity_,
                                               {this, session_, *desk_, *stationsPanel_, *netInfo_},
                                               WindowCaption.section(QStringLiteral("  "), 0, 0)}, this);
    if (history_)
        connect(sharing_, &NetSharingParts::netControlHeld, history_, &NetHistoryParts::setHoldsNetControl);
    connect(sessionFiles_, &SessionFiles::stationsReplaced, this, &MainWindow::onStationsReplaced);
    connect(menu_->monthlyReport, &QAction::triggered, companions_, &CompanionWindows::showMonthlyReport);
    connect(menu_->reportEditor, &QAction::triggered, companions_, &CompanionWindows::openReportEditor);
    connect(menu_->exportCsv, &QAction::triggered, this, &MainWindow::exportCsv);
    connect(journal_, &NetJournal::protectionLost, this, &MainWindow::tellJournalUnprotected);

    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::askToEndNet);
    exitButton_->installEventFilter(this);
    connect(menu_->exit, &QAction::triggered, this, &MainWindow::askToEndNet);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::onCommitDataRequest);
    connect(netInfo_, &NetInfoPanel::changeManagerRequested, companions_, &CompanionWindows::showNetManagerDialog);
    connect(menu_->changeNetManager, &QAction::triggered, companions_, &CompanionWindows::openNetManagerFromMenu);
    connect(menu_->about, &QAction::triggered, companions_, &CompanionWindows::showAbout);
    connectFormatCommands();
}

void MainWindow::connectFormatCommands()
{
    const auto backToCallBox = [this] {
        desk_->showWideCaret();
        desk_->focusCallBox();
    };
    connect(formatCommands_, &FormatCommands::applied, this, backToCallBox);
    connect(formatCommands_, &FormatCommands::sizesChosen, this, &MainWindow::keepChosenFonts);
    connect(menu_->formatPreambleFont, &QAction::triggered, this, [this, backToCallBox] {
        if (preamble_->chooseSelectionFont(services_.dialogs, services_.settings, screenSize()))
            backToCallBox();
    });
    connect(menu_->formatPreambleFontColour, &QAction::triggered, this,
            [this] { preamble_->chooseSelectionColour(services_.dialogs); });
}

void MainWindow::load()
{
    // Every panel is built by now: the menu's shortcuts must win in all their text boxes.
    shortcutGuard_->guardTextBoxes();

    recordStartGeometry();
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
    firstRun_ = store.readSetting(QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty();
    if (!firstRun_) {
        restoreAppearance();
        removeEarlierReleaseKeys(store);
        optionsMenu_->restoreOptions();
    }
    showNetCaptions();
    loadMembers();
    // Read on a thread of its own: the panel fills in when the file is read.
    preamble_->load(services_.folders.preamblePath());
    startJournal();

    identification_->setScreenSize(screenSize());
    // Exactly the operator who said YES at start-up hears the identification reminders.
    if (store.readSetting(QStringLiteral("Settings"), QStringLiteral("User Name")) == identity_.netControlName)
        identification_->start();
    if (options_.autoInsert)
        checkInNetControl();
}

// Before the first check-in: the journal reads what the last run left, then records
// this net from its start.
void MainWindow::startJournal()
{
    journal_->begin();
}

QString MainWindow::journalWarning(const QString &reason)
{
    return QStringLiteral("This net is not protected against a crash or a power cut: its journal cannot be written "
                          "(%1). The net goes on: save the session log to keep it.")
        .arg(reason);
}

// It comes from the journal's thread, at any moment of the net: a message box would take
// the Enter meant for the check-in box, so it is told where it takes no key.
void MainWindow::tellJournalUnprotected(const QString &reason)
{
    if (ended_)
        return;
    noticeBar_->showWarning(journalWarning(reason));
    desk_->setStatus(journalStatus());
    desk_->showStatus();
}

// Like the journal's warning, it may come at any moment of the net: told where it takes no key.
void MainWindow::tellHistoryUnwritten(const QString &reason)
{
    if (!ended_)
        noticeBar_->showWarning(historyWarning(reason));
}

void MainWindow::offerJournalRestore()
{
    if (ended_)
        return;
    bool restored = false;
    if (journal_->hasPendingRestore()) {
        restored = JournalRestore::offer(*journal_, services_.dialogs, {this, session_, *desk_, *stationsPanel_, *netInfo_});
        if (restored)
            onStationsReplaced();
        sharing_->offerRejoin();
        desk_->showWideCaret();
        desk_->focusCallBox();
    }
    traffic_->netBegun(restored);
    // After the restore: a restored net is left out of what the history says of tonight.
    if (history_)
        history_->netBegun(restored);
}

void MainWindow::exportCsv()
{
    NetCsvExport(services_.dialogs, services_.clock, services_.folders)
        .run(this, NetCsv::rowsOf(journal_->net()), traffic_->flags().clubFlags().all());
    desk_->showWideCaret();
    desk_->focusCallBox();
}

void MainWindow::restoreAppearance()
{
    StoredStyles::forgetEarlierReleaseStyles(services_.settings);
    appearance_->restore(services_.settings);
    desk_->setSearchListPointSize(appearance_->controlsFontSize);
    surface_->setLineColour(ColourValue::toColor(appearance_->lineColour));
    // The stored sizes are the operator's: every later resize scales from them.
    if (const auto scaling = presentScaling())
        startGeometry_->keepFonts(*surface_, *scaling);
}

// The window's size as it starts, nine tenths of the screen start-up measured, is the
// size every later resize scales the controls' fonts from.
void MainWindow::recordStartGeometry()
{
    const QSize screen = screenSize();
    if (!screen.isEmpty())
        resize(screen * 9 / 10);
    layout()->activate();
    centralWidget()->layout()->activate();
    startGeometry_ = std::make_unique<StartupGeometry>(
        StartupGeometry::record(*surface_, Twips::fromPixels(surface_->size())));
    surface_->arrangement().setStartGeometry(startGeometry_.get());
}

// Every resize carries the fonts to the new size; a maximised window takes the stored
// sizes again instead.
void MainWindow::followResize()
{
    const auto scaling = presentScaling();
    if (!scaling)
        return;
    startGeometry_->scaleFonts(*surface_, *scaling);
    appearance_->followScaling(*scaling);
    if (firstRun_)
        return;
    if (isMaximized()) {
        appearance_->applyMaximisedSizes(services_.settings);
        desk_->setSearchListPointSize(appearance_->controlsFontSize);
        update();
    }
    desk_->showWideCaret();
}

std::optional<ControlScaling> MainWindow::presentScaling() const
{
    if (!startGeometry_)
        return std::nullopt;
    return ControlScaling::forResize(startGeometry_->clientSize(), Twips::fromPixels(surface_->size()), windowState());
}

// A size chosen with a Format font command is the operator's: resizes go on from it.
void MainWindow::keepChosenFonts(const QStringList &controls)
{
    if (const auto scaling = presentScaling())
        startGeometry_->keepFonts(*surface_, controls, *scaling);
}

// Showing and resizing the window put the keyboard where the operator's next keys belong.
// Repaints do not: the blinking reminder repaints often and must leave the focus alone.
void MainWindow::takeFocusAfterLayout()
{
    if (memberEditor_->isChangingCall()) {
        editorPanel_->newCallBox()->setCaret(5, 35);
        editorPanel_->newCallBox()->setFocus();
    } else if (!memberEditor_->isAdding()) {
        desk_->showWideCaret();
        desk_->focusCallBox();
    }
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
    if (ended_)
        return;
    if (const std::optional<JournalEnd> journalEnd = askToLeave())
        endOrderly(*journalEnd);
    else
        backToNet();
}

std::optional<MainWindow::JournalEnd> MainWindow::askToLeave()
{
    // Yes counts only once the log is written: a failed or cancelled save stays in the net.
    if (session_.sessionChanged && !sessionFiles_->askToSave())
        return std::nullopt;
    const JournalEnd journalEnd = session_.sessionChanged ? JournalEnd::SetAsideUnsaved : JournalEnd::Close;
    if (!programEnd_->askSaveSession(this, netInfo_->checkinsFigure(), journal_->net().trafficTotal()))
        return std::nullopt;
    return journalEnd;
}

void MainWindow::backToNet()
{
    desk_->showWideCaret();
    desk_->focusCallBox();
}

void MainWindow::answerLogout(LogoutRequest &logout)
{
    if (ended_ || !logout.allowsQuestions())
        return;
    // Ended here rather than when the desktop quits the program: the answers are for the
    // net as it stands now.
    if (const std::optional<JournalEnd> journalEnd = askToLeave()) {
        endOrderly(*journalEnd);
        return;
    }
    logout.refuse();
    backToNet();
}

void MainWindow::onCommitDataRequest(QSessionManager &manager)
{
    QtLogoutRequest logout(manager);
    answerLogout(logout);
}

void MainWindow::markExitPressed()
{
    // Pure green (65280) from the first press on, whatever the answer that follows.
    QPalette palette = exitButton_->palette();
    palette.setColor(QPalette::Button, QColor(0, 255, 0));
    exitButton_->setPalette(palette);
}

void MainWindow::endOrderly(JournalEnd journalEnd)
{
    if (ended_)
        return;
    if (!netInfo_->netControl().isEmpty() && !netInfo_->netManager().isEmpty())
        programEnd_->unload();
    if (history_)
        history_->netEnded(programEnd_->netCounted());
    exports_->keepNetReport();
    endProgram(journalEnd);
}

bool MainWindow::handleFailure(const QString &description)
{
    if (!programEnd_->handleFailure(this, description, netInfo_->checkinsFigure(), journal_->net().trafficTotal()))
        return false;
    // Ends at once: the window's own end (styles, first-run marker, Caps Lock) does not run,
    // and the journal stays open, so the next start offers the net back.
    endProgram(JournalEnd::KeepForRestore);
    return true;
}

void MainWindow::endProgram(JournalEnd journalEnd)
{
    ended_ = true;
    // An orderly end of net control's station closes a shared net; what waits for the
    // server goes out first.
    sharing_->end(journalEnd != JournalEnd::KeepForRestore);
    switch (journalEnd) {
    case JournalEnd::Close:
        journal_->close();
        break;
    case JournalEnd::SetAsideUnsaved:
        // Should it not move, it stays as net.journal and is offered at the next start.
        journal_->closeUnsaved();
        break;
    case JournalEnd::KeepForRestore:
        break;
    }
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
    identification_->stop();
    searchPanel_->stopFlashing();
    companions_->hideAll();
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
    // The close button and the window manager's close are one more way out, with 73's
    // questions: the month's figures are not left out because the window was closed.
    if (!ended_) {
        const std::optional<JournalEnd> journalEnd = askToLeave();
        if (!journalEnd) {
            event->ignore();
            backToNet();
            return;
        }
        endOrderly(*journalEnd);
    }
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    desk_->showWideCaret();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    followResize();
    if (startGeometry_ && !isMinimized())
        takeFocusAfterLayout();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (startGeometry_)
        takeFocusAfterLayout();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Some window systems tell of maximising only after the resize it brought.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        followResize();
}
