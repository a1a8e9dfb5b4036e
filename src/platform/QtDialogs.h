#pragma once

#include "Dialogs.h"

// Dialogs as the standard Qt message boxes.
class QtDialogs : public Dialogs
{
public:
    Button message(QWidget *parent, const QString &title, const QString &text,
                   Buttons buttons, Icon icon, Button defaultButton) override;
};
