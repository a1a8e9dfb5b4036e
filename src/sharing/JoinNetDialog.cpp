/*
 * Shows the shared nets a server lists, one line each, and returns the one the operator picks.
 * Rows are added in the order of the list given, so a row number indexes the copy kept in nets_
 * directly; choose builds and runs the dialog and reads that row only when it was accepted.
 */
#include "JoinNetDialog.h"

#include "platform/WindowHold.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

JoinNetDialog::JoinNetDialog(const QList<SharedNetInfo> &nets, const QString &server, QWidget *parent)
    : QDialog(parent), nets_(nets), list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Join Net"));
    auto *column = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Open nets on %1:").arg(server), this);
    label->setBuddy(list_);
    column->addWidget(label);
    list_->setAccessibleName(QStringLiteral("Open nets"));
    for (const SharedNetInfo &net : nets)
        list_->addItem(lineOf(net));
    // Starts on the first net, so Enter joins it; an empty list has no current row.
    list_->setCurrentRow(0);
    column->addWidget(list_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Join"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-click or Enter on a row joins at once.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    // At least 520 pixels wide, or wider when the longest line needs it, plus a margin of 40.
    resize(qMax(520, list_->sizeHintForColumn(0) + 40), 260);
}

QString JoinNetDialog::lineOf(const SharedNetInfo &net)
{
    // A station is its operator's call and a short mark that tells two windows apart; the
    // call is what the operator knows it by.
    const auto callOf = [](const QString &station) { return station.section(u'/', 0, 0); };
    // Times are shown in local time; each station is cut at its first slash, so "W1ABC/2" shows as
    // "W1ABC" and a station without a slash stays whole.
    return QStringLiteral("%1 — opened %2 by %3, net control %4")
        .arg(net.name, net.openedAt.toLocalTime().toString(QStringLiteral("d MMM HH:mm")), callOf(net.openedBy),
             callOf(net.netControl));
}

std::optional<SharedNetInfo> JoinNetDialog::chosen() const
{
    const int row = list_->currentRow();
    // No current row, as with no nets, gives nothing.
    if (row < 0 || row >= nets_.size())
        return std::nullopt;
    return nets_.at(row);
}

std::optional<SharedNetInfo> JoinNetDialog::choose(QWidget *parent, const QList<SharedNetInfo> &nets, const QString &server)
{
    JoinNetDialog dialog(nets, server, parent);
    if (WindowHold::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
