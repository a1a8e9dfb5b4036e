/*
 * Asks for the operator's name and call and whether they are today's net control, writing the
 * answers straight into the given NetIdentity. A copy of that identity is taken at construction,
 * and done() puts it back whenever the dialog ends without being accepted. EDIT empties the
 * identity and the boxes and marks the information as edited. Continue copies the boxes in upper
 * case and saves them to settings only when they were edited.
 */
#include "OperatorDialog.h"

#include "ScreenCentre.h"
#include "platform/SettingsStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

OperatorDialog::OperatorDialog(NetIdentity &identity, SettingsStore &store, QSize screen, QWidget *parent)
    : QDialog(parent), identity_(identity), before_(identity), store_(store)
{
    setObjectName(QStringLiteral("operatorDialog"));
    setWindowTitle(QStringLiteral("USER INFORMATION"));
    buildDialog();
    connect(editButton_, &QPushButton::clicked, this, &OperatorDialog::startEditing);
    connect(continueButton_, &QPushButton::clicked, this, &OperatorDialog::confirm);
    adjustSize();
    centreOnScreen(*this, screen);
}

void OperatorDialog::buildDialog()
{
    nameCaption_ = new QLabel(QStringLiteral("Your Name"), this);
    nameBox_ = new QLineEdit(this);
    callCaption_ = new QLabel(QStringLiteral("Your Call"), this);
    callBox_ = new QLineEdit(this);
    netControlQuestion_ = new QLabel(QStringLiteral("Are You Today's Net Control?"), this);
    netControlOption_ = new QRadioButton(QStringLiteral("YES"), this);
    editButton_ = new QPushButton(QStringLiteral("EDIT"), this);
    continueButton_ = new QPushButton(QStringLiteral("Continue"), this);
    // Continue is the default button, so Enter confirms.
    continueButton_->setDefault(true);
    nameCaption_->setBuddy(nameBox_);
    callCaption_->setBuddy(callBox_);
    netControlOption_->setAccessibleName(QStringLiteral("Yes, I am today's net control"));
    // Gives each input and button a fixed object name so it can be found by name.
    const QList<std::pair<QWidget *, const char *>> names = {
        {nameBox_, "operatorName"}, {callBox_, "operatorCall"}, {netControlOption_, "netControlOption"},
        {editButton_, "editButton"}, {continueButton_, "continueButton"}};
    for (const auto &[w, name] : names)
        w->setObjectName(QLatin1String(name));

    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    for (QWidget *w : {static_cast<QWidget *>(nameBox_), static_cast<QWidget *>(callBox_)})
        w->setFont(big);

    auto *grid = new QGridLayout(this);
    grid->addWidget(nameCaption_, 0, 0);
    grid->addWidget(nameBox_, 0, 1);
    grid->addWidget(callCaption_, 1, 0);
    grid->addWidget(callBox_, 1, 1);
    grid->addWidget(netControlQuestion_, 2, 0);
    grid->addWidget(netControlOption_, 2, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(editButton_);
    buttons->addStretch();
    buttons->addWidget(continueButton_);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 220);
}

void OperatorDialog::showOperator(const QString &name, const QString &call)
{
    nameBox_->setText(name);
    callBox_->setText(call);
}

void OperatorDialog::startEditing()
{
    // The identity is emptied at once rather than on Continue; if the dialog is then cancelled,
    // done() restores the old values.
    identity_.userName.clear();
    identity_.userCall.clear();
    nameBox_->clear();
    callBox_->clear();
    nameBox_->setFocus();
    // This flag is what makes confirm() write the name and call to settings.
    identity_.userInfoEdited = true;
}

void OperatorDialog::confirm()
{
    // The text is stored in upper case, so "k1xyz" becomes "K1XYZ". Without EDIT the boxes still
    // replace the identity's values, but nothing is saved.
    identity_.userName = nameBox_->text().toUpper();
    identity_.userCall = callBox_->text().toUpper();
    if (identity_.userInfoEdited) {
        store_.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), identity_.userName);
        store_.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Call"), identity_.userCall);
    }
    // There is no way back from YES: the dialog runs once a run.
    if (netControlOption_->isChecked())
        identity_.userIsNetControl = true;
    // accept() ends through done(Accepted), which keeps the changed identity.
    accept();
}

void OperatorDialog::done(int result)
{
    // Any other result, such as Escape or closing the window, puts back the identity as it was
    // when the dialog was made.
    if (result != Accepted)
        identity_ = before_;
    QDialog::done(result);
}
