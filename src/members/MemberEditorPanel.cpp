/*
 * Creates the MEMBER INFO controls and exposes them through getters, but sets no layout of its
 * own. Labels and buttons come from the NamedWidgets helpers, and each box is made here and tied
 * to its caption as buddy. After construction only the call, name and QTH rows and Save are shown.
 * showNewCall and showNameAndQth let the editor switch rows on and off without touching the
 * widgets one by one.
 */
#include "MemberEditorPanel.h"

#include "widgets/WideCaretLineEdit.h"
#include "widgets/NamedWidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

WideCaretLineEdit *makeBox(QWidget *parent, const char *name, const QString &accessibleName, QLabel *caption)
{
    auto *box = new WideCaretLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // The buddy link tells Qt which caption names which box, so the two are related for keyboard
    // focus and for accessibility.
    caption->setBuddy(box);
    return box;
}

} // namespace

MemberEditorPanel::MemberEditorPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("MEMBER INFO"), parent)
{
    // Object names are the keys stored styles are restored by.
    setObjectName(QStringLiteral("fraAdd"));

    modeLabel_ = NamedWidgets::label(this, "lblMode", QString());
    modeLabel_->setAccessibleName(QStringLiteral("Editor mode"));
    saveButton_ = NamedWidgets::button(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral("Save member"));
    cancelButton_ = NamedWidgets::button(this, "cmdCancel", QStringLiteral("&Cancel"), QStringLiteral("Cancel member change"));

    newCallCaption_ = NamedWidgets::label(this, "LblNew", QStringLiteral("NEW CALL"));
    newCallBox_ = makeBox(this, "TxtNew", QStringLiteral("New call sign"), newCallCaption_);
    callCaption_ = NamedWidgets::label(this, "lblCall", QString());
    callBox_ = makeBox(this, "txtCall", QString(), callCaption_);
    // This must run after callCaption_ and callBox_ exist. It sets the caption to "CALL" and gives
    // the box the accessible name that makeBox left empty.
    setOldCallCaption(false);
    nameCaption_ = NamedWidgets::label(this, "lblName", QStringLiteral("NAME"));
    nameBox_ = makeBox(this, "txtName", QStringLiteral("Member name"), nameCaption_);
    qthCaption_ = NamedWidgets::label(this, "lblCS", QStringLiteral("QTH"));
    qthBox_ = makeBox(this, "TxtCS", QStringLiteral("Member QTH"), qthCaption_);

    // The panel starts in the plain state with no new-call row and no Cancel button. Only the
    // editor's modes show them later.
    showNewCall(false);
    cancelButton_->hide();

    setTabOrder(newCallBox_, callBox_);
    setTabOrder(callBox_, nameBox_);
    setTabOrder(nameBox_, qthBox_);
    setTabOrder(qthBox_, saveButton_);
    setTabOrder(saveButton_, cancelButton_);
}

void MemberEditorPanel::setOldCallCaption(bool oldCall)
{
    callCaption_->setText(oldCall ? QStringLiteral("OLD CALL") : QStringLiteral("CALL"));
    callBox_->setAccessibleName(oldCall ? QStringLiteral("Old call sign") : QStringLiteral("Member call sign"));
}

void MemberEditorPanel::showNameAndQth(bool shown)
{
    // The name and QTH rows are shown or hidden together, as four widgets.
    for (QWidget *w : std::initializer_list<QWidget *>{nameCaption_, qthCaption_, nameBox_, qthBox_})
        w->setVisible(shown);
}

void MemberEditorPanel::showNewCall(bool shown)
{
    newCallBox_->setVisible(shown);
    newCallCaption_->setVisible(shown);
}

void MemberEditorPanel::mousePressEvent(QMouseEvent *event)
{
    // Base handling runs first, and only a left press is turned into `clicked`.
    QGroupBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
