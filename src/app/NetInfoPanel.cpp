/*
 * Builds the NET INFO group box and keeps its figures readable both on screen and to screen
 * readers: each value set goes through showWithCaption, which also rewrites the label's accessible
 * name and announces the change. The POWER tallies take focus and count mouse presses and Plus/Up
 * or Minus/Down keys through the box's event filter, and each real change goes out as
 * powerCounted. While an alternate net control is shown, the own caption is held in ownNetControl_
 * so that showOwnNetControl can put it back. The CHANGE button only forwards its click as
 * changeManagerRequested.
 */
#include "NetInfoPanel.h"

#include "platform/SettingsStore.h"
#include "widgets/BoundedLabel.h"
#include "widgets/NamedWidgets.h"

#include <QAccessible>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Declared ahead so that makeFigure can call it before its definition below.
void showWithCaption(QLabel *label, const QString &caption, const QString &text);

QLabel *makeFigure(QWidget *parent, const char *name, const QString &accessibleName)
{
    QLabel *figure = NamedWidgets::label(parent, name, QString());
    // The figure's accessible name starts as its caption followed by ": 0".
    showWithCaption(figure, accessibleName, QStringLiteral("0"));
    figure->setAlignment(Qt::AlignCenter);
    return figure;
}

// Shows a figure or caption and says it to screen readers with its caption ("Check ins: 10"),
// so the value is heard and not only the caption.
void showWithCaption(QLabel *label, const QString &caption, const QString &text)
{
    label->setText(text);
    // simplified() folds runs of spaces and line breaks, so a caption "NAME   CALL" is heard as
    // "Net control: NAME CALL".
    label->setAccessibleName(caption + QStringLiteral(": ") + text.simplified());
    // The NameChanged event tells assistive tools that the name changed; without it a screen
    // reader could keep saying the old value.
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

NetInfoPanel::NetInfoPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("NET INFO"), parent)
{
    // Object names are the keys stored styles are restored by.
    setObjectName(QStringLiteral("fraFormData"));
    checkinsCaption_ = NamedWidgets::label(this, "Label6", QStringLiteral("CHECK INS"));
    checkinsFigure_ = makeFigure(this, "lblChkins", QStringLiteral("Check ins"));
    powerCaption_ = NamedWidgets::label(this, "Label1", QStringLiteral("POWER"));
    powerETally_ = makeFigure(this, "lblPwrE", QStringLiteral("Power E tally"));
    powerCTally_ = makeFigure(this, "lblPwrC", QStringLiteral("Power C tally"));
    powerECaption_ = NamedWidgets::label(this, "Label8", QStringLiteral("E"));
    powerCCaption_ = NamedWidgets::label(this, "Label10", QStringLiteral("C"));
    membersCaption_ = NamedWidgets::label(this, "Label5", QStringLiteral("  MEMBERS"));
    membersFigure_ = makeFigure(this, "lblMembers", QStringLiteral("Members"));
    netControlCaption_ = NamedWidgets::label(this, "Label4", QStringLiteral("NET CONTROL"));
    netControlLabel_ = new BoundedLabel(this);
    netControlLabel_->setObjectName(QStringLiteral("lblNetCtl"));
    netManagerCaption_ = NamedWidgets::label(this, "Label2", QStringLiteral("NET MANAGER"));
    netManagerLabel_ = new BoundedLabel(this);
    netManagerLabel_->setObjectName(QStringLiteral("lblNetMgr"));
    changeManagerButton_ = new QPushButton(QStringLiteral("CHANGE"), this);
    changeManagerButton_->setObjectName(QStringLiteral("CmdChange"));
    changeManagerButton_->setAccessibleName(QStringLiteral("Change net manager"));
    changeManagerButton_->setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {powerECaption_, powerCCaption_})
        label->setAlignment(Qt::AlignCenter);

    // The click is only forwarded; the panel itself opens no dialog.
    connect(changeManagerButton_, &QPushButton::clicked, this, &NetInfoPanel::changeManagerRequested);
    for (QLabel *tally : {powerETally_, powerCTally_}) {
        // Reachable with Tab too: Plus or Up counts one, Minus or Down takes one away.
        tally->setFocusPolicy(Qt::StrongFocus);
        tally->setAccessibleDescription(QStringLiteral("Press Plus or Up to count one, Minus or Down to take one away"));
        tally->installEventFilter(this);
    }
}

void NetInfoPanel::showMemberCount(int count, bool markLimits)
{
    showWithCaption(membersFigure_, QStringLiteral("Members"), QString::number(count));
    if (!markLimits)
        return;
    // Through the palette, where the Member Color command finds the colour shown.
    if (count != 350 && count != 390)
        return;
    QPalette palette = membersFigure_->palette();
    // Only WindowText changes, the role a QLabel draws its text in; 350 gives yellow and 390 red.
    palette.setColor(QPalette::WindowText, count == 350 ? QColor(255, 255, 0) : QColor(255, 0, 0));
    membersFigure_->setPalette(palette);
}

void NetInfoPanel::showCheckins(int count)
{
    showWithCaption(checkinsFigure_, QStringLiteral("Check ins"), QString::number(count));
}

int NetInfoPanel::checkinsFigure() const
{
    return int(SettingValue::boundedNumber(checkinsFigure_->text(), 0, 1e9, 0));
}

void NetInfoPanel::setNetControl(const QString &caption)
{
    showWithCaption(netControlLabel_, QStringLiteral("Net control"), caption);
}

QString NetInfoPanel::netControl() const
{
    return netControlLabel_->text();
}

void NetInfoPanel::showAlternateNetControl(const QString &caption)
{
    // Only the first alternate saves the own caption: a second alternate in a row replaces the
    // shown caption but keeps the first saved one.
    if (!ownNetControl_)
        ownNetControl_ = netControlLabel_->text();
    netControlCaption_->setText(QStringLiteral("ALT NET CONTROL"));
    setNetControl(caption);
}

void NetInfoPanel::showOwnNetControl()
{
    // With no alternate shown there is nothing to restore, and the heading is left alone.
    if (!ownNetControl_)
        return;
    netControlCaption_->setText(QStringLiteral("NET CONTROL"));
    setNetControl(*ownNetControl_);
    // Once this is cleared, ownNetControl() falls back to the shown label again.
    ownNetControl_.reset();
}

QString NetInfoPanel::netControlHeading() const
{
    return netControlCaption_->text();
}

void NetInfoPanel::setNetManager(const QString &caption)
{
    showWithCaption(netManagerLabel_, QStringLiteral("Net manager"), caption);
}

QString NetInfoPanel::netManager() const
{
    return netManagerLabel_->text();
}

bool NetInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A quick second press arrives as a double click; it counts as a press too.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool tally = watched == powerCTally_ || watched == powerETally_;
    if (press && tally) {
        // A right press takes one away and any other button adds one; returning true keeps the
        // label from handling the press.
        countPower(static_cast<QLabel *>(watched), static_cast<QMouseEvent *>(event)->button() == Qt::RightButton);
        return true;
    }
    // Keys reach here only while a tally has the focus; any key not listed falls through to the
    // default handling.
    if (event->type() == QEvent::KeyPress && tally) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Up:
            countPower(static_cast<QLabel *>(watched), false);
            return true;
        case Qt::Key_Minus:
        case Qt::Key_Down:
            countPower(static_cast<QLabel *>(watched), true);
            return true;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void NetInfoPanel::countPower(QLabel *tally, bool takeAway)
{
    // The label's text is the tally's only store; it is read back on each count rather than kept
    // in a field.
    const int before = int(SettingValue::boundedNumber(tally->text(), 0, 1e9, 0));
    // Example: a shown 0 taken away stays 0, so value equals before and nothing is emitted; 3
    // pressed becomes 4 and emits powerCounted with 'E' or 'C' and 4.
    const int value = takeAway ? std::max(0, before - 1) : before + 1;
    const bool e = tally == powerETally_;
    showWithCaption(tally, e ? QStringLiteral("Power E tally") : QStringLiteral("Power C tally"), QString::number(value));
    if (value != before)
        emit powerCounted(e ? u'E' : u'C', value);
}

void NetInfoPanel::setPowerTallies(int e, int c)
{
    // powerCounted is not emitted here, so the journal, which records that signal, is not written
    // again by a restore.
    showWithCaption(powerETally_, QStringLiteral("Power E tally"), QString::number(e));
    showWithCaption(powerCTally_, QStringLiteral("Power C tally"), QString::number(c));
}
