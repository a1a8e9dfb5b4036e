/*
 * Builds a small dialog with name and call fields for the net manager and three buttons: CHANGE,
 * CLEAR and CLOSE. CHANGE writes both fields into the shared NetIdentity and into the store's
 * Settings section, then emits managerChanged, and the dialog stays open. The fields are put into
 * capitals when they lose focus. Closing by CLOSE, Escape or the title bar is refused while the
 * name field is empty.
 */
#include "NetManagerDialog.h"

#include "NetIdentity.h"
#include "ScreenCentre.h"
#include "platform/SettingsStore.h"
#include "widgets/NamedWidgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NetManagerDialog::NetManagerDialog(NetIdentity &identity, SettingsStore &store, QSize screen, bool managerShown,
                                   QWidget *parent)
    : QDialog(parent), identity_(identity), store_(store)
{
    setObjectName(QStringLiteral("netManagerDialog"));
    setWindowTitle(QStringLiteral("Change NET CONTROL/MANAGER"));
    buildDialog();

    // The dialog filters the two fields' events so that it can put them into capitals when the
    // focus leaves them.
    nameBox_->installEventFilter(this);
    callBox_->installEventFilter(this);
    connect(changeButton_, &QPushButton::clicked, this, &NetManagerDialog::applyChange);
    connect(clearButton_, &QPushButton::clicked, this, &NetManagerDialog::clearFields);
    connect(closeButton_, &QPushButton::clicked, this, &NetManagerDialog::closeIfNamed);

    // The dialog is sized to its contents before it is centred, so the centring uses its final
    // size.
    adjustSize();
    centreOnScreen(*this, screen);
    // Without a manager shown in NET INFO, both fields start empty.
    if (managerShown) {
        nameBox_->setText(identity_.netManagerName);
        callBox_->setText(identity_.netManagerCall);
    }
}

void NetManagerDialog::buildDialog()
{
    managerFrame_ = new QGroupBox(QStringLiteral("NET MANAGER"), this);
    managerFrame_->setObjectName(QStringLiteral("managerFrame"));
    nameCaption_ = new QLabel(QStringLiteral("NAME"), managerFrame_);
    nameBox_ = new QLineEdit(managerFrame_);
    nameBox_->setObjectName(QStringLiteral("managerName"));
    callCaption_ = new QLabel(QStringLiteral("CALL"), managerFrame_);
    callBox_ = new QLineEdit(managerFrame_);
    callBox_->setObjectName(QStringLiteral("managerCall"));
    nameCaption_->setBuddy(nameBox_);
    callCaption_->setBuddy(callBox_);
    nameBox_->setAccessibleName(QStringLiteral("Net manager's name"));
    callBox_->setAccessibleName(QStringLiteral("Net manager's call"));
    changeButton_ = NamedWidgets::button(this, "changeButton", QStringLiteral("CHANGE"));
    clearButton_ = NamedWidgets::button(this, "clearButton", QStringLiteral("&CLEAR"));
    closeButton_ = NamedWidgets::button(this, "closeButton", QStringLiteral("CLOSE"));

    auto *fields = new QGridLayout(managerFrame_);
    fields->addWidget(nameCaption_, 0, 0);
    fields->addWidget(nameBox_, 0, 1);
    fields->addWidget(callCaption_, 1, 0);
    fields->addWidget(callBox_, 1, 1);
    fields->setColumnMinimumWidth(1, 200);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(changeButton_);
    buttons->addWidget(clearButton_);
    buttons->addWidget(closeButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(managerFrame_);
    layout->addLayout(buttons);
}

bool NetManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field puts it into capitals.
    if (event->type() == QEvent::FocusOut && (watched == nameBox_ || watched == callBox_)) {
        auto *box = static_cast<QLineEdit *>(watched);
        // This runs on every focus loss, even when the text has not changed.
        box->setText(box->text().toUpper());
    }
    return QDialog::eventFilter(watched, event);
}

void NetManagerDialog::applyChange()
{
    // An empty call changes nothing; an empty name is accepted here, although it blocks closing.
    if (callBox_->text().isEmpty())
        return;
    // The call is put into capitals here too, in case the call box has not lost focus before
    // CHANGE acts.
    callBox_->setText(callBox_->text().toUpper());
    const QString name = nameBox_->text();
    const QString call = callBox_->text();
    identity_.netManagerName = name;
    identity_.netManagerCall = call;
    // The store keeps the manager under Settings, as NetMgr and NetMgrCall, so a later start-up
    // can read it again.
    store_.writeSetting(QStringLiteral("Settings"), QStringLiteral("NetMgr"), name);
    store_.writeSetting(QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), call);
    emit managerChanged(name, call);
}

void NetManagerDialog::clearFields()
{
    nameBox_->clear();
    callBox_->clear();
}

void NetManagerDialog::reject()
{
    // Escape and the title bar's close do nothing while the name is empty.
    if (!nameBox_->text().isEmpty())
        QDialog::reject();
}

void NetManagerDialog::closeIfNamed()
{
    // CLOSE accepts rather than rejects, so the dialog ends with the Accepted result.
    if (!nameBox_->text().isEmpty())
        accept();
}
