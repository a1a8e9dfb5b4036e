/*
 * Builds the user-information dialog and works on the caller's identity in place through
 * identity_, while before_ is a copy taken when the dialog opens. EDIT empties the name and call
 * and marks the identity as edited. Continue copies the boxes in capitals into the identity,
 * writes them to the store only after EDIT, and accepts. Every other ending reaches done with a
 * non-accepted result, which puts the copy back.
 */
#include "frmUserName.h"

#include "ScreenCentre.h"
#include "platform/SettingsStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmUserName::frmUserName(NetIdentity &identity, SettingsStore &store, QSize screen, QWidget *parent)
    : QDialog(parent), identity_(identity), before_(identity), store_(store), screen_(screen)
{
    setObjectName(QStringLiteral("frmUserName"));
    setWindowTitle(QStringLiteral("USER INFORMATION"));

    lblUserName = new QLabel(QStringLiteral("Your Name"), this);
    txtUser = new QLineEdit(this);
    lblYourCallsign = new QLabel(QStringLiteral("Your Call"), this);
    txtUserCall = new QLineEdit(this);
    lblNCQuery = new QLabel(QStringLiteral("Are You Today's Net Control?"), this);
    OptYes = new QRadioButton(QStringLiteral("YES"), this);
    CmdChange = new QPushButton(QStringLiteral("EDIT"), this);
    CmdExit = new QPushButton(QStringLiteral("Continue"), this);
    CmdExit->setDefault(true);
    lblUserName->setBuddy(txtUser);
    lblYourCallsign->setBuddy(txtUserCall);
    OptYes->setAccessibleName(QStringLiteral("Yes, I am today's net control"));
    const QList<std::pair<QWidget *, const char *>> names = {
        {lblUserName, "lblUserName"}, {txtUser, "txtUser"}, {lblYourCallsign, "lblYourCallsign"},
        {txtUserCall, "txtUserCall"}, {lblNCQuery, "lblNCQuery"}, {OptYes, "OptYes"},
        {CmdChange, "CmdChange"}, {CmdExit, "CmdExit"}};
    for (const auto &[w, name] : names)
        w->setObjectName(QLatin1String(name));

    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    for (QWidget *w : {static_cast<QWidget *>(txtUser), static_cast<QWidget *>(txtUserCall)})
        w->setFont(big);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblUserName, 0, 0);
    grid->addWidget(txtUser, 0, 1);
    grid->addWidget(lblYourCallsign, 1, 0);
    grid->addWidget(txtUserCall, 1, 1);
    grid->addWidget(lblNCQuery, 2, 0);
    grid->addWidget(OptYes, 2, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdChange);
    buttons->addStretch();
    buttons->addWidget(CmdExit);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 220);

    connect(CmdChange, &QPushButton::clicked, this, &frmUserName::CmdChange_Click);
    connect(CmdExit, &QPushButton::clicked, this, &frmUserName::CmdExit_Click);
    Form_Load();
}

void frmUserName::Form_Load()
{
    // adjustSize runs first so the centring uses the laid-out size, not a default one.
    adjustSize();
    centreOnScreen(*this, screen_);
}

void frmUserName::CmdChange_Click()
{
    identity_.UserName.clear();
    identity_.UserCall.clear();
    txtUser->clear();
    txtUserCall->clear();
    txtUser->setFocus();
    identity_.UserInfoEdited = true;
}

void frmUserName::CmdExit_Click()
{
    // The identity gets capitals whether or not EDIT was used; "ab1cd", for example, becomes
    // "AB1CD".
    identity_.UserName = txtUser->text().toUpper();
    identity_.UserCall = txtUserCall->text().toUpper();
    // Without EDIT nothing is written to the store, even if the boxes were typed in; only the
    // identity takes the values.
    if (identity_.UserInfoEdited) {
        store_.WriteSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), identity_.UserName);
        store_.WriteSetting(QStringLiteral("Settings"), QStringLiteral("User Call"), identity_.UserCall);
    }
    // There is no way back from YES: the dialog runs once a run.
    if (OptYes->isChecked())
        identity_.UserIsNetCtl = true;
    accept();
}

void frmUserName::done(int result)
{
    // Reject, Escape and the title bar all arrive here with a result other than Accepted.
    if (result != Accepted)
        identity_ = before_;
    QDialog::done(result);
}
