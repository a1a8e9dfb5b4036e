#pragma once

#include "Dialogs.h"

// Dialogs as the standard Qt message boxes and file dialogs.
class QtDialogs : public Dialogs
{
public:
    Button message(QWidget *parent, const QString &title, const QString &text,
                   Buttons buttons, Icon icon, Button defaultButton) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &title, const QString &folder,
                                        const QString &filter) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                        const QString &filter, const QString &defaultSuffix) override;
};
