#include "CheckinPanel.h"

#include "roster/TypedTextFilter.h"
#include "widgets/WideCaretLineEdit.h"
#include "widgets/BoundedLabel.h"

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
    // What a call is made of, however it comes in; the entry upper-cases and trims it.
    callBox_->setCharacterRule(TypedTextFilter::isCheckinCharacter);
    callCaption_->setBuddy(callBox_);

    statusLabel_ = new BoundedLabel(this);
    statusLabel_->setObjectName(QStringLiteral("lblStatus"));
    statusLabel_->setAccessibleName(QStringLiteral("Status"));
    statusLabel_->setWordWrap(true);
    // Every status begins with a line break: a low status line shows the words, not the break.
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    statusLabel_->setVisible(false);

    idAlertLabel_ = new QLabel(QStringLiteral("ID TIME"), this);
    idAlertLabel_->setObjectName(QStringLiteral("lblIDTime"));
    idAlertLabel_->setAccessibleName(QStringLiteral("Identification time"));
    idAlertLabel_->setAlignment(Qt::AlignCenter);
    idAlertLabel_->setVisible(false);
}
