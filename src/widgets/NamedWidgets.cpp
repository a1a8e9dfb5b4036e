/*
 * Makes labels and buttons with an object name set from a Latin-1 string and, when one is given,
 * an accessible name. Each widget is created with the given parent, which then owns it.
 */
#include "NamedWidgets.h"

#include <QLabel>
#include <QPushButton>

namespace NamedWidgets {

QLabel *label(QWidget *parent, const char *name, const QString &text, const QString &accessibleName)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        label->setAccessibleName(accessibleName);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        button->setAccessibleName(accessibleName);
    // Not auto-default, so a focused button does not become the dialog's default button for Enter.
    button->setAutoDefault(false);
    return button;
}

} // namespace NamedWidgets
