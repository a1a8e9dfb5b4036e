#pragma once

#include "Dialogs.h"

// Dialogs as the standard Qt message boxes, font and colour dialogs.
class QtDialogs : public Dialogs
{
public:
    Button message(QWidget *parent, const QString &title, const QString &text,
                   Buttons buttons, Icon icon, Button defaultButton) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;
};
