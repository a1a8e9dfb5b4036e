#include "frmMain.h"

#include "MainMenu.h"
#include "MenuShortcutGuard.h"
#include "NetInfoFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/Sounds.h"
#include "roster/CheckinFrame.h"
#include "roster/MemberRecord.h"
#include "roster/SearchResultsFrame.h"
#include "roster/StationsFrame.h"
#include "roster/StatusText.h"
#include "roster/WideCaretLineEdit.h"

#include <QAccessible>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {
const QString WindowCaption = QStringLiteral("Brellin Tuesday Night Net  Net Version 1 B1");
}

frmMain::frmMain(AppServices services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services)), session_(services_.folders.memberFilePath())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption);
    buildWindow();
    connectControls();
    auto *guard = new MenuShortcutGuard(this);
    guard->guardTextBoxes();
}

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
    CmdExit = new QPushButton(QStringLiteral("73"), central);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setAccessibleName(QStringLiteral("73, end the net"));
    CmdExit->setFocusPolicy(Qt::NoFocus);
    CmdExit->setMinimumSize(72, 56);
    QFont exitFont = CmdExit->font();
    exitFont.setPointSize(20);
    exitFont.setBold(true);
    CmdExit->setFont(exitFont);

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
    grid->addWidget(FraSearch, 2, 0);
    grid->addWidget(FraStations, 1, 1, 2, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(2, 1);
    resize(1100, 700);
    setFocusProxy(TxtChkin);
}

void frmMain::connectControls()
{
    connect(TxtChkin, &WideCaretLineEdit::keyDown, this, &frmMain::txtChkin_KeyDown);
    connect(TxtChkin, &WideCaretLineEdit::gotFocus, this, &frmMain::TxtChkin_GotFocus);
    connect(lst1, &QListWidget::itemClicked, this, &frmMain::lst1_Click);
    // Moving through the list with the keyboard selects a station as a click does,
    // but leaves the focus in the list.
    connect(lst1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && lst1->hasFocus()) {
            menu->mnuEditEdit->setEnabled(true);
            menu->mnuEditDelete->setEnabled(true);
        }
    });
    lst1->viewport()->installEventFilter(this);
    connect(FraSearch->cmdHide, &QPushButton::clicked, this, &frmMain::cmdHide_Click);
}

void frmMain::Form_Load()
{
    setWindowTitle(WindowCaption + QStringLiteral("  ")
                   + QLocale::system().toString(services_.clock.now().date(), QLocale::ShortFormat));
    menu->mnuEditEdit->setEnabled(false);
    menu->mnuEditDelete->setEnabled(false);
    loadMembers();
    if (!menu->mnuOptionsDisableAutoInsert->isChecked()) {
        // The net control's call is the last word of its caption: net control checks in first.
        TxtChkin->setText(trimSpaces(netInfo->lblNetCtl->text().right(6)));
        txtChkin_KeyDown(13, 0);
    }
}

void frmMain::loadMembers()
{
    QString error;
    Roster &roster = session_.roster();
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
    if (keyCode != 13 && !AddPending)
        return;
    if (!KeepStatus)
        setStatus(QString());

    const CheckinOutcome outcome = session_.enter(TxtChkin->text(), !AddPending);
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
    case CheckinOutcome::Duplicate:
        setStatus(StatusText::duplicate());
        services_.sounds.play(Sounds::ding());
        TxtChkin->setFocus();
        showStatus();
        break;
    case CheckinOutcome::Listed:
        AppendStation(outcome.slot);
        AddPending = false;
        if (!outcome.writeError.isEmpty()) {
            setStatus(StatusText::fileError(outcome.writeError));
            showStatus();
        }
        break;
    case CheckinOutcome::Unknown:
        showUnknown(outcome);
        break;
    case CheckinOutcome::Invalid:
        break;
    }
}

void frmMain::showUnknown(const CheckinOutcome &outcome)
{
    setStatus(StatusText::notFound(outcome.call));
    showStatus();
    services_.sounds.play(Sounds::tada());
    lstNF->addItem(outcome.call);
    applySearchListFont();
    lstSG->addItems(outcome.suggestions.calls);
    if (outcome.suggestions.reachedEnd && !menu->mnuOptionsDisableWindowFlash->isChecked())
        FraSearch->FlashSearchResults();
}

void frmMain::applySearchListFont()
{
    // The search lists follow the stations list's stored size; 0 means none is stored.
    double size = SettingValue::leadingNumber(services_.settings.ReadSetting(QStringLiteral("Screen"), QStringLiteral("Size")));
    if (size <= 0)
        size = 10;
    for (QListWidget *list : {lstNF, lstSG}) {
        QFont font = list->font();
        font.setPointSizeF(size);
        list->setFont(font);
    }
}

void frmMain::AppendStation(int slot)
{
    lst1->addItem(StationLine(session_.roster().slot(slot)));
    const int count = lst1->count();
    if (count > 4)
        lst1->scrollToItem(lst1->item(count - 4), QAbstractItemView::PositionAtTop);
    lblChkins->setText(QString::number(count));
}

void frmMain::Change_Caret()
{
    TxtChkin->setCaret(5, 95);
}

void frmMain::TxtChkin_GotFocus()
{
    Change_Caret();
}

void frmMain::setStatus(const QString &text)
{
    lblStatus->setText(text);
    if (!text.isEmpty()) {
        // Screen readers announce the new status as the label's changed name.
        lblStatus->setAccessibleName(trimSpaces(text.trimmed()));
        QAccessibleEvent event(lblStatus, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void frmMain::showStatus()
{
    if (!isIdAlertRunning())
        lblStatus->setVisible(true);
}

void frmMain::lst1_Click()
{
    menu->mnuEditEdit->setEnabled(true);
    menu->mnuEditDelete->setEnabled(true);
    TxtChkin->setFocus();
}

void frmMain::lst1_MouseDown(Qt::MouseButton button, const QPoint &globalPos)
{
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
    lstNF->clear();
    AddPending = false;
    lstSG->clear();
    if (!lblStatus->text().isEmpty())
        setStatus(QString());
    TxtChkin->setFocus();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lst1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        lst1_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
        // A right press opens the Edit menu and does not select a line.
        return mouse->button() == Qt::RightButton;
    }
    return QMainWindow::eventFilter(watched, event);
}
