#include "NetInfoPanel.h"

#include "platform/SettingsStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QString &accessibleName = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        label->setAccessibleName(accessibleName);
    return label;
}

QLabel *makeFigure(QWidget *parent, const char *name, const QString &accessibleName)
{
    QLabel *figure = makeLabel(parent, name, QStringLiteral("0"), accessibleName);
    QFont font = figure->font();
    font.setPointSize(16);
    font.setBold(true);
    figure->setFont(font);
    figure->setAlignment(Qt::AlignCenter);
    return figure;
}

} // namespace

NetInfoPanel::NetInfoPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("NET INFO"), parent)
{
    // Object names are the keys stored styles are restored by.
    setObjectName(QStringLiteral("fraFormData"));
    checkinsCaption_ = makeLabel(this, "Label6", QStringLiteral("CHECK INS"));
    checkinsFigure_ = makeFigure(this, "lblChkins", QStringLiteral("Check ins"));
    powerCaption_ = makeLabel(this, "Label1", QStringLiteral("POWER"));
    powerETally_ = makeFigure(this, "lblPwrE", QStringLiteral("Power E tally"));
    powerCTally_ = makeFigure(this, "lblPwrC", QStringLiteral("Power C tally"));
    powerECaption_ = makeLabel(this, "Label8", QStringLiteral("E"));
    powerCCaption_ = makeLabel(this, "Label10", QStringLiteral("C"));
    membersCaption_ = makeLabel(this, "Label5", QStringLiteral("  MEMBERS"));
    membersFigure_ = makeFigure(this, "lblMembers", QStringLiteral("Members"));
    netControlCaption_ = makeLabel(this, "Label4", QStringLiteral("NET CONTROL"));
    netControlLabel_ = makeLabel(this, "lblNetCtl", QString(), QStringLiteral("Net control"));
    netManagerCaption_ = makeLabel(this, "Label2", QStringLiteral("NET MANAGER"));
    netManagerLabel_ = makeLabel(this, "lblNetMgr", QString(), QStringLiteral("Net manager"));
    changeManagerButton_ = new QPushButton(QStringLiteral("CHANGE"), this);
    changeManagerButton_->setObjectName(QStringLiteral("CmdChange"));
    changeManagerButton_->setAccessibleName(QStringLiteral("Change net manager"));
    changeManagerButton_->setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {powerECaption_, powerCCaption_})
        label->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout(this);
    grid->addWidget(checkinsCaption_, 0, 0);
    grid->addWidget(checkinsFigure_, 1, 0);
    grid->addWidget(powerCaption_, 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(powerETally_, 1, 1);
    grid->addWidget(powerCTally_, 1, 2);
    grid->addWidget(powerECaption_, 2, 1);
    grid->addWidget(powerCCaption_, 2, 2);
    grid->addWidget(membersCaption_, 0, 3);
    grid->addWidget(membersFigure_, 1, 3);
    grid->addWidget(netControlCaption_, 0, 4);
    grid->addWidget(netControlLabel_, 1, 4);
    grid->addWidget(netManagerCaption_, 0, 5);
    grid->addWidget(netManagerLabel_, 1, 5);
    grid->addWidget(changeManagerButton_, 1, 6);
    grid->setColumnStretch(4, 2);
    grid->setColumnStretch(5, 2);

    connect(changeManagerButton_, &QPushButton::clicked, this, &NetInfoPanel::changeManagerRequested);
    powerCTally_->installEventFilter(this);
    powerETally_->installEventFilter(this);
}

void NetInfoPanel::showMemberCount(int count, bool markLimits)
{
    membersFigure_->setText(QString::number(count));
    if (!markLimits)
        return;
    if (count == 350)
        membersFigure_->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    else if (count == 390)
        membersFigure_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
}

void NetInfoPanel::showCheckins(int count)
{
    checkinsFigure_->setText(QString::number(count));
}

int NetInfoPanel::checkinsFigure() const
{
    return int(SettingValue::boundedNumber(checkinsFigure_->text(), 0, 1e9, 0));
}

void NetInfoPanel::setNetControl(const QString &caption)
{
    netControlLabel_->setText(caption);
}

QString NetInfoPanel::netControl() const
{
    return netControlLabel_->text();
}

void NetInfoPanel::setNetManager(const QString &caption)
{
    netManagerLabel_->setText(caption);
}

QString NetInfoPanel::netManager() const
{
    return netManagerLabel_->text();
}

bool NetInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A quick second press arrives as a double click; it counts as a press too.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && (watched == powerCTally_ || watched == powerETally_)) {
        countPower(static_cast<QLabel *>(watched), static_cast<QMouseEvent *>(event)->button() == Qt::RightButton);
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void NetInfoPanel::countPower(QLabel *tally, bool rightButton)
{
    int value = int(SettingValue::boundedNumber(tally->text(), 0, 1e9, 0));
    value = rightButton ? std::max(0, value - 1) : value + 1;
    tally->setText(QString::number(value));
}
