/*
 * A dialog that edits the net manager's name and call, shows them in the main window's NET INFO
 * panel and writes them to the store. The constructor builds the fields and buttons, connects them
 * and ends with Form_Load. Form_Load sizes and centres the dialog, then fills the fields from the
 * main window's identity, but only when a manager caption is already shown. An event filter
 * upper-cases each field when it loses focus. Every close goes through done, which hides the
 * dialog before Form_Unload hands the keyboard back.
 */
#include "FrmNetCtl.h"

#include "NetInfoFrame.h"
#include "ScreenCentre.h"
#include "frmMain.h"
#include "platform/SettingsStore.h"
#include "roster/WideCaretLineEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter in a field presses nothing: each button is chosen on purpose.
    button->setAutoDefault(false);
    return button;
}

} // namespace

FrmNetCtl::FrmNetCtl(frmMain &main)
    : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("FrmNetCtl"));
    setWindowTitle(QStringLiteral("Change NET CONTROL/MANAGER"));

    FraNetMgr = new QGroupBox(QStringLiteral("NET MANAGER"), this);
    FraNetMgr->setObjectName(QStringLiteral("FraNetMgr"));
    Label2 = new QLabel(QStringLiteral("NAME"), FraNetMgr);
    Label2->setObjectName(QStringLiteral("Label2"));
    TxtMgrName = new QLineEdit(FraNetMgr);
    TxtMgrName->setObjectName(QStringLiteral("TxtMgrName"));
    Label1 = new QLabel(QStringLiteral("CALL"), FraNetMgr);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtMgrCall = new QLineEdit(FraNetMgr);
    TxtMgrCall->setObjectName(QStringLiteral("TxtMgrCall"));
    Label2->setBuddy(TxtMgrName);
    Label1->setBuddy(TxtMgrCall);
    TxtMgrName->setAccessibleName(QStringLiteral("Net manager's name"));
    TxtMgrCall->setAccessibleName(QStringLiteral("Net manager's call"));
    CmdChange = makeButton(this, "CmdChange", QStringLiteral("CHANGE"));
    CmdClrNM = makeButton(this, "CmdClrNM", QStringLiteral("&CLEAR"));
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("CLOSE"));

    auto *fields = new QGridLayout(FraNetMgr);
    fields->addWidget(Label2, 0, 0);
    fields->addWidget(TxtMgrName, 0, 1);
    fields->addWidget(Label1, 1, 0);
    fields->addWidget(TxtMgrCall, 1, 1);
    // Keeps the name and call fields at least 200 pixels wide, whatever width the captions leave.
    fields->setColumnMinimumWidth(1, 200);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdChange);
    buttons->addWidget(CmdClrNM);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FraNetMgr);
    layout->addLayout(buttons);

    // The dialog sees both fields' events before they do, so it can upper-case a field as the
    // focus leaves it.
    TxtMgrName->installEventFilter(this);
    TxtMgrCall->installEventFilter(this);
    connect(CmdChange, &QPushButton::clicked, this, &FrmNetCtl::CmdChange_Click);
    connect(CmdClrNM, &QPushButton::clicked, this, &FrmNetCtl::CmdClrNM_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmNetCtl::cmdClose_Click);
    Form_Load();
}

void FrmNetCtl::Form_Load()
{
    adjustSize();
    // Centres only after adjustSize, so the centring uses the dialog's final size.
    centreOnScreen(*this, QSize(main_.startup.ScreenWidthPx, main_.startup.ScreenHeightPx));
    // An empty manager caption means no manager is shown, so the fields start blank rather than
    // holding a stale name.
    if (!main_.netInfo->lblNetMgr->text().isEmpty()) {
        TxtMgrName->setText(main_.identity.NetMgrName);
        TxtMgrCall->setText(main_.identity.NetMgrCall);
    }
}

bool FrmNetCtl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == TxtMgrName)
            TxtMgrName_LostFocus();
        else if (watched == TxtMgrCall)
            TxtMgrCall_LostFocus();
    }
    // Each event is passed on and never swallowed, so the field still gets its own FocusOut.
    return QDialog::eventFilter(watched, event);
}

void FrmNetCtl::TxtMgrName_LostFocus()
{
    TxtMgrName->setText(TxtMgrName->text().toUpper());
}

void FrmNetCtl::TxtMgrCall_LostFocus()
{
    TxtMgrCall->setText(TxtMgrCall->text().toUpper());
}

void FrmNetCtl::CmdChange_Click()
{
    // An empty call changes nothing: the caption, the identity and the store keep the old manager.
    // An empty name is accepted.
    if (TxtMgrCall->text().isEmpty())
        return;
    // Upper-cased here as well, so the call that is shown and stored is in capitals even if the
    // field has not lost the focus since its last edit; the name is not upper-cased at this point.
    TxtMgrCall->setText(TxtMgrCall->text().toUpper());
    const QString name = TxtMgrName->text();
    const QString call = TxtMgrCall->text();
    // The caption, the identity and the two "Settings" keys get the same pair in turn, and the
    // dialog stays open.
    main_.netInfo->lblNetMgr->setText(NetIdentity::caption(name, call));
    main_.identity.NetMgrName = name;
    main_.identity.NetMgrCall = call;
    SettingsStore &store = main_.services().settings;
    store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("NetMgr"), name);
    store.WriteSetting(QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), call);
}

void FrmNetCtl::CmdClrNM_Click()
{
    // Only the fields are cleared; the old manager stays in NET INFO and in the store until CHANGE
    // is pressed.
    TxtMgrName->clear();
    TxtMgrCall->clear();
}

void FrmNetCtl::cmdClose_Click()
{
    // With an empty name, CLOSE does nothing; Escape, which calls reject, still reaches done.
    if (!TxtMgrName->text().isEmpty())
        accept();
}

void FrmNetCtl::Form_Unload()
{
    // The main window takes the keyboard back even where no window manager hands it over.
    main_.activateWindow();
    // OpenedFromMenu is a one-shot flag: it is cleared here, so the next close that was not opened
    // from the menu sends the focus to the check-in box.
    if (main_.OpenedFromMenu) {
        // Back to the control that had the focus before the menu opened the dialog.
        main_.OpenedFromMenu = false;
        return;
    }
    main_.TxtChkin->setFocus();
}

void FrmNetCtl::done(int result)
{
    // Hidden first, so that the main window can take the focus back.
    QDialog::done(result);
    Form_Unload();
}
