/*
 * Builds the check-in box: the CALL label beside a large, bold call-sign field, and under them a
 * status line and a red ID TIME notice. Both start hidden, keep their space while hidden and share
 * the row across both columns. The field's column takes all spare width.
 */
#include "CheckinFrame.h"

#include "WideCaretLineEdit.h"

#include <QGridLayout>
#include <QLabel>

CheckinFrame::CheckinFrame(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Fra1"));

    Label3 = new QLabel(QStringLiteral("CALL"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    TxtChkin = new WideCaretLineEdit(this);
    TxtChkin->setObjectName(QStringLiteral("TxtChkin"));
    TxtChkin->setAccessibleName(QStringLiteral("Call sign"));
    TxtChkin->setAccessibleDescription(QStringLiteral("Type the calling station's call sign and press Enter"));
    QFont big = TxtChkin->font();
    big.setPointSize(20);
    big.setBold(true);
    TxtChkin->setFont(big);
    // The CALL label is tied to the field, so screen readers name the field by it.
    Label3->setBuddy(TxtChkin);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAccessibleName(QStringLiteral("Status"));
    lblStatus->setWordWrap(true);
    lblStatus->setVisible(false);

    lblIDTime = new QLabel(QStringLiteral("ID TIME"), this);
    lblIDTime->setObjectName(QStringLiteral("lblIDTime"));
    lblIDTime->setAccessibleName(QStringLiteral("Identification time"));
    lblIDTime->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblIDTime->setAlignment(Qt::AlignCenter);
    lblIDTime->setVisible(false);

    // Hidden controls keep their place, so blinking never moves the box.
    for (QWidget *w : {static_cast<QWidget *>(lblStatus), static_cast<QWidget *>(lblIDTime)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(TxtChkin, 0, 1);
    grid->addWidget(lblStatus, 1, 0, 1, 2);
    // Placed in the same cells as lblStatus, so the two overlap when both are shown.
    grid->addWidget(lblIDTime, 1, 0, 1, 2);
    // Only the field's column grows when the box widens; the label keeps its width.
    grid->setColumnStretch(1, 1);
}
