/*
 * Builds the NET INFO group box from captions, figures and a CHANGE button on one grid, and lets
 * the two POWER tallies count mouse presses through an event filter on the box itself. Each figure
 * starts at 0 in a bold, centred 16-point font, and the member count can be recoloured at two
 * fixed counts. The labels' text is the only state: a tally reads its own text back, adds or takes
 * one, and writes it again.
 */
#include "NetInfoFrame.h"

#include "platform/SettingsStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The object name is always set; an accessible name is set only when one is given, and otherwise
// the label keeps whatever Qt gives it.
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
    // Every figure starts showing "0".
    QLabel *figure = makeLabel(parent, name, QStringLiteral("0"), accessibleName);
    QFont font = figure->font();
    font.setPointSize(16);
    font.setBold(true);
    figure->setFont(font);
    figure->setAlignment(Qt::AlignCenter);
    return figure;
}

} // namespace

NetInfoFrame::NetInfoFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("NET INFO"), parent)
{
    setObjectName(QStringLiteral("fraFormData"));
    Label6 = makeLabel(this, "Label6", QStringLiteral("CHECK INS"));
    lblChkins = makeFigure(this, "lblChkins", QStringLiteral("Check ins"));
    Label1 = makeLabel(this, "Label1", QStringLiteral("POWER"));
    lblPwrE = makeFigure(this, "lblPwrE", QStringLiteral("Power E tally"));
    lblPwrC = makeFigure(this, "lblPwrC", QStringLiteral("Power C tally"));
    Label8 = makeLabel(this, "Label8", QStringLiteral("E"));
    Label10 = makeLabel(this, "Label10", QStringLiteral("C"));
    Label5 = makeLabel(this, "Label5", QStringLiteral("  MEMBERS"));
    lblMembers = makeFigure(this, "lblMembers", QStringLiteral("Members"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("NET CONTROL"));
    lblNetCtl = makeLabel(this, "lblNetCtl", QString(), QStringLiteral("Net control"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("NET MANAGER"));
    lblNetMgr = makeLabel(this, "lblNetMgr", QString(), QStringLiteral("Net manager"));
    CmdChange = new QPushButton(QStringLiteral("CHANGE"), this);
    CmdChange->setObjectName(QStringLiteral("CmdChange"));
    CmdChange->setAccessibleName(QStringLiteral("Change net manager"));
    // With NoFocus, a click on CHANGE does not take the keyboard focus from where it was.
    CmdChange->setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {Label8, Label10})
        label->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label6, 0, 0);
    grid->addWidget(lblChkins, 1, 0);
    // POWER spans tally columns 1 and 2 and is centred over them; the E and C captions sit under
    // the tallies in row 2.
    grid->addWidget(Label1, 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(lblPwrE, 1, 1);
    grid->addWidget(lblPwrC, 1, 2);
    grid->addWidget(Label8, 2, 1);
    grid->addWidget(Label10, 2, 2);
    grid->addWidget(Label5, 0, 3);
    grid->addWidget(lblMembers, 1, 3);
    grid->addWidget(Label4, 0, 4);
    grid->addWidget(lblNetCtl, 1, 4);
    grid->addWidget(Label2, 0, 5);
    grid->addWidget(lblNetMgr, 1, 5);
    grid->addWidget(CmdChange, 1, 6);
    // Columns 4 and 5, net control and net manager, share any extra width equally.
    grid->setColumnStretch(4, 2);
    grid->setColumnStretch(5, 2);

    // The box filters the tallies' events, so eventFilter sees their presses before the labels do.
    lblPwrC->installEventFilter(this);
    lblPwrE->installEventFilter(this);
}

void NetInfoFrame::showMemberCount(int count, bool markLimits)
{
    lblMembers->setText(QString::number(count));
    if (!markLimits)
        return;
    // Only a count of exactly 350 or 390 changes the style sheet; any other count leaves it as it
    // was.
    if (count == 350)
        lblMembers->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    else if (count == 390)
        lblMembers->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
}

bool NetInfoFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A quick second press arrives as a double click; it counts as a press too.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && (watched == lblPwrC || watched == lblPwrE)) {
        // A right press takes one away and any other button adds one; returning true keeps the
        // press from reaching the label.
        countPower(static_cast<QLabel *>(watched), static_cast<QMouseEvent *>(event)->button() == Qt::RightButton);
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void NetInfoFrame::countPower(QLabel *tally, bool rightButton)
{
    // The tally's shown text is its only store, so it is read back as a number on each press.
    int value = int(SettingValue::leadingNumber(tally->text()));
    // Example: a tally at 0 with a right press stays 0; at 4 with a left press it becomes 5.
    value = rightButton ? std::max(0, value - 1) : value + 1;
    tally->setText(QString::number(value));
}
