#include "MemberEditorPanel.h"

#include "roster/WideCaretLineEdit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

WideCaretLineEdit *makeBox(QWidget *parent, const char *name, const QString &accessibleName, QLabel *caption)
{
    auto *box = new WideCaretLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    caption->setBuddy(box);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QString &accessibleName)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace

MemberEditorPanel::MemberEditorPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("MEMBER INFO"), parent)
{
    // Object names are the keys stored styles are restored by.
    setObjectName(QStringLiteral("fraAdd"));

    modeLabel_ = makeLabel(this, "lblMode", QString());
    modeLabel_->setAccessibleName(QStringLiteral("Editor mode"));
    saveButton_ = makeButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral("Save member"));
    cancelButton_ = makeButton(this, "cmdCancel", QStringLiteral("&Cancel"), QStringLiteral("Cancel member change"));

    newCallCaption_ = makeLabel(this, "LblNew", QStringLiteral("NEW CALL"));
    newCallBox_ = makeBox(this, "TxtNew", QStringLiteral("New call sign"), newCallCaption_);
    callCaption_ = makeLabel(this, "lblCall", QString());
    callBox_ = makeBox(this, "txtCall", QString(), callCaption_);
    setOldCallCaption(false);
    nameCaption_ = makeLabel(this, "lblName", QStringLiteral("NAME"));
    nameBox_ = makeBox(this, "txtName", QStringLiteral("Member name"), nameCaption_);
    qthCaption_ = makeLabel(this, "lblCS", QStringLiteral("QTH"));
    qthBox_ = makeBox(this, "TxtCS", QStringLiteral("Member QTH"), qthCaption_);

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
    QGroupBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
