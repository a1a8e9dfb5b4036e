/*
 * Builds the MEMBER INFO group box and places every control in its own grid. Small helpers create
 * each caption, box and button with the object name given, tie each box to its caption as the
 * caption's buddy, and make most controls keep their space when hidden. The constructor then hides
 * the new-call pair and Cancel, arranges the rows, and fixes the Tab order through the boxes to
 * the buttons. A left press on the frame is passed to the group box's own handling first, and then
 * `clicked` is emitted.
 */
#include "MemberEditorFrame.h"

#include "roster/WideCaretLineEdit.h"

#include <QGridLayout>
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

// Without this, a hidden control gives up its room and the grid closes the gap, so the rows below
// move up. With it, the cell stays empty and every other control stays where it was.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

MemberEditorFrame::MemberEditorFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("MEMBER INFO"), parent)
{
    setObjectName(QStringLiteral("fraAdd"));

    lblMode = makeLabel(this, "lblMode", QString());
    lblMode->setAccessibleName(QStringLiteral("Editor mode"));
    QFont modeFont = lblMode->font();
    modeFont.setBold(true);
    lblMode->setFont(modeFont);
    cmdSave = makeButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral("Save member"));
    cmdCancel = makeButton(this, "cmdCancel", QStringLiteral("&Cancel"), QStringLiteral("Cancel member change"));

    LblNew = makeLabel(this, "LblNew", QStringLiteral("NEW CALL"));
    TxtNew = makeBox(this, "TxtNew", QStringLiteral("New call sign"), LblNew);
    lblCall = makeLabel(this, "lblCall", QString());
    txtCall = makeBox(this, "txtCall", QString(), lblCall);
    // This call must come after both lblCall and txtCall exist. It gives the caption its first
    // text, "CALL", and replaces the empty accessible name that makeBox gave txtCall.
    setOldCallCaption(false);
    lblName = makeLabel(this, "lblName", QStringLiteral("NAME"));
    txtName = makeBox(this, "txtName", QStringLiteral("Member name"), lblName);
    lblCS = makeLabel(this, "lblCS", QStringLiteral("QTH"));
    TxtCS = makeBox(this, "TxtCS", QStringLiteral("Member QTH"), lblCS);

    // Only these seven controls keep their space. lblMode, cmdSave, txtCall and lblCall are left
    // with their usual policy, so if one of them were hidden its row would shrink.
    for (QWidget *w : {static_cast<QWidget *>(LblNew), static_cast<QWidget *>(TxtNew), static_cast<QWidget *>(lblName),
                       static_cast<QWidget *>(txtName), static_cast<QWidget *>(lblCS), static_cast<QWidget *>(TxtCS),
                       static_cast<QWidget *>(cmdCancel)})
        keepPlaceWhenHidden(w);
    LblNew->hide();
    TxtNew->hide();
    cmdCancel->hide();

    // Each box sits in column 0 with its caption to its right across columns 1 and 2. The QTH box
    // is the exception: it spans columns 0 and 1, and its caption sits alone in column 2.
    auto *grid = new QGridLayout(this);
    grid->addWidget(lblMode, 0, 0);
    grid->addWidget(cmdSave, 0, 1);
    grid->addWidget(cmdCancel, 0, 2);
    grid->addWidget(TxtNew, 1, 0);
    grid->addWidget(LblNew, 1, 1, 1, 2);
    grid->addWidget(txtCall, 2, 0);
    grid->addWidget(lblCall, 2, 1, 1, 2);
    grid->addWidget(txtName, 3, 0);
    grid->addWidget(lblName, 3, 1, 1, 2);
    grid->addWidget(TxtCS, 4, 0, 1, 2);
    grid->addWidget(lblCS, 4, 2);
    // Spare width is shared 3:1:1, so column 0 gets three fifths of it. For example, 100 extra
    // pixels become 60, 20 and 20.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // Tab goes new call, call, name, QTH, Save, Cancel. Hidden widgets cannot take focus, so Tab
    // passes over the new-call box and Cancel while they are hidden.
    setTabOrder(TxtNew, txtCall);
    setTabOrder(txtCall, txtName);
    setTabOrder(txtName, TxtCS);
    setTabOrder(TxtCS, cmdSave);
    setTabOrder(cmdSave, cmdCancel);
}

void MemberEditorFrame::setOldCallCaption(bool oldCall)
{
    lblCall->setText(oldCall ? QStringLiteral("OLD CALL") : QStringLiteral("CALL"));
    txtCall->setAccessibleName(oldCall ? QStringLiteral("Old call sign") : QStringLiteral("Member call sign"));
}

void MemberEditorFrame::mousePressEvent(QMouseEvent *event)
{
    // The group box handles the press first, and the signal is emitted only afterwards, for the
    // left button alone.
    QGroupBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
