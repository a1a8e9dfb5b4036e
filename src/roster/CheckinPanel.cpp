/*
 * Builds the check-in group box: a captioned call entry in a large bold font on the first grid row
 * and, sharing the second row, a word-wrapped status label and a red "ID TIME" label, both hidden
 * at the start. It only creates and lays out the controls.
 */
#include "CheckinPanel.h"

#include "WideCaretLineEdit.h"
#include "ui/BoundedLabel.h"

#include <QGridLayout>
#include <QLabel>

CheckinPanel::CheckinPanel(QWidget *parent)
    : QGroupBox(parent)
{
    // Object names are the keys stored styles are restored by.
    setObjectName(QStringLiteral("Fra1"));

    callCaption_ = new QLabel(QStringLiteral("CALL"), this);
    callCaption_->setObjectName(QStringLiteral("Label3"));

    callBox_ = new WideCaretLineEdit(this);
    callBox_->setObjectName(QStringLiteral("TxtChkin"));
    callBox_->setAccessibleName(QStringLiteral("Call sign"));
    callBox_->setAccessibleDescription(QStringLiteral("Type the calling station's call sign and press Enter"));
    // The box's own font is copied and only enlarged and made bold, so its family stays whatever
    // the style gives it.
    QFont big = callBox_->font();
    big.setPointSize(20);
    big.setBold(true);
    callBox_->setFont(big);
    // The caption is tied to the box, so a shortcut on the caption moves focus into the call
    // entry.
    callCaption_->setBuddy(callBox_);

    statusLabel_ = new BoundedLabel(this);
    statusLabel_->setObjectName(QStringLiteral("lblStatus"));
    statusLabel_->setAccessibleName(QStringLiteral("Status"));
    statusLabel_->setWordWrap(true);
    // Both labels start hidden; because their space is kept when hidden, the second row already
    // has its height before either one shows.
    statusLabel_->setVisible(false);

    idAlertLabel_ = new QLabel(QStringLiteral("ID TIME"), this);
    idAlertLabel_->setObjectName(QStringLiteral("lblIDTime"));
    idAlertLabel_->setAccessibleName(QStringLiteral("Identification time"));
    idAlertLabel_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    idAlertLabel_->setAlignment(Qt::AlignCenter);
    idAlertLabel_->setVisible(false);

    // Hidden controls keep their place, so blinking never moves the box.
    for (QWidget *w : {static_cast<QWidget *>(statusLabel_), static_cast<QWidget *>(idAlertLabel_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    auto *grid = new QGridLayout(this);
    grid->addWidget(callCaption_, 0, 0);
    grid->addWidget(callBox_, 0, 1);
    // Both labels go into the same cell, spanning both columns, so they take turns in one place.
    // Which one shows depends only on which is visible.
    grid->addWidget(statusLabel_, 1, 0, 1, 2);
    grid->addWidget(idAlertLabel_, 1, 0, 1, 2);
    // Only the box's column stretches, so the caption keeps its natural width and the box takes
    // the rest.
    grid->setColumnStretch(1, 1);
}
