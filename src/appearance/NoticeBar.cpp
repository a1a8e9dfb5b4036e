/*
 * Keeps an ordered list of distinct warning texts and shows them, joined by line breaks, in a
 * word-wrapped label beside a close button. showWarning adds a text and reveals the band;
 * withdrawWarning removes one and hides the band once none remain. dismiss, reached only from the
 * button, empties the list and hides the band. The band starts hidden, and every showWarning call
 * raises an accessibility alert, even for a text already listed.
 */
#include "NoticeBar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("noticeBar"));
    setAccessibleName(QStringLiteral("Warning"));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::NoFocus);
    // Without auto-fill the frame would not paint its Window colour, and the palette below would
    // not show as a band.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 236, 160));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Button, QColor(255, 236, 160));
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("noticeText"));
    text_->setWordWrap(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setTextFormat(Qt::PlainText);

    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("noticeClose"));
    closeButton_->setText(QStringLiteral("\u00D7"));
    closeButton_->setAccessibleName(QStringLiteral("Dismiss the warning"));
    closeButton_->setToolTip(QStringLiteral("Dismiss"));
    closeButton_->setAutoRaise(true);
    // The keys belong to the check-in box: a click dismisses, Enter never does.
    closeButton_->setFocusPolicy(Qt::NoFocus);
    connect(closeButton_, &QToolButton::clicked, this, &NoticeBar::dismiss);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 4, 4);
    row->addWidget(text_, 1);
    row->addWidget(closeButton_, 0, Qt::AlignTop);
    setVisible(false);
}

void NoticeBar::showWarning(const QString &text)
{
    if (!warnings_.contains(text))
        warnings_.append(text);
    // The label is rebuilt from the whole list, so older warnings stay above the newest.
    text_->setText(warnings_.join(u'\n'));
    setVisible(true);
    // A screen reader says it at once; the band alone is only seen.
    QAccessibleEvent announce(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

void NoticeBar::dismiss()
{
    // The list is emptied too, so the next warning starts a fresh band and does not bring back
    // dismissed ones.
    warnings_.clear();
    text_->clear();
    setVisible(false);
}

void NoticeBar::withdrawWarning(const QString &text)
{
    // removeAll returns how many copies it removed; zero means the text was not shown, so nothing
    // changes.
    if (!warnings_.removeAll(text))
        return;
    if (warnings_.isEmpty())
        dismiss();
    else
        text_->setText(warnings_.join(u'\n'));
}
