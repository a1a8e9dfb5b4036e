/*
 * Asks for the name the running net is shared under, with the proposed name filled in and
 * selected. The name read back is the box's text with its spaces collapsed, and choose returns it
 * only when the dialog was accepted and that name is not empty.
 */
#include "ShareNetDialog.h"

#include "platform/Dialogs.h"
#include "platform/WindowHold.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ShareNetDialog::ShareNetDialog(const QString &proposed, const QString &server, QWidget *parent)
    : QDialog(parent), name_(new QLineEdit(proposed, this))
{
    setWindowTitle(QStringLiteral("Share Net"));
    auto *column = new QVBoxLayout(this);
    auto *about = new QLabel(QStringLiteral("The running net is shared through %1. Other stations with a login there "
                                            "choose File > Join Net and take part in it.").arg(server), this);
    about->setWordWrap(true);
    column->addWidget(about);
    auto *label = new QLabel(QStringLiteral("&Name of the shared net:"), this);
    label->setBuddy(name_);
    // The box takes at most 40 characters.
    name_->setMaxLength(MaxNameSize);
    name_->setAccessibleName(QStringLiteral("Name of the shared net"));
    column->addWidget(label);
    column->addWidget(name_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Share"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A net needs a name to be told from the others.
    connect(name_, &QLineEdit::textChanged, this, [this, buttons] {
        // Spaces alone count as empty, since name() simplifies them away.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!name().isEmpty());
    });
    // Selected, so typing replaces the proposed name.
    name_->selectAll();
    // Room for about two thirds of the longest name: with an M 10 pixels wide, 10 × 40 × 2 / 3
    // gives 266 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * MaxNameSize * 2 / 3);
}

QString ShareNetDialog::name() const
{
    return name_->text().simplified();
}

std::optional<QString> ShareNetDialog::choose(QWidget *parent, Dialogs &dialogs, const QString &proposed,
                                              const QString &server)
{
    ShareNetDialog dialog(proposed, server, parent);
    // The empty check also covers an empty proposed name, since the Share button's state follows
    // only edits.
    if (dialogs.freeText([&dialog] { return WindowHold::exec(dialog); }) != QDialog::Accepted || dialog.name().isEmpty())
        return std::nullopt;
    return dialog.name();
}
