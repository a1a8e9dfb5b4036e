#pragma once

#include "Dialogs.h"

// Dialogs as the standard Qt message boxes, file, font and colour dialogs, each run under
// a WindowHold on its parent.
class QtDialogs : public Dialogs
{
public:
    Button message(QWidget *parent, const QString &title, const QString &text,
                   Buttons buttons, Icon icon, Button defaultButton) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &title, const QString &folder,
                                        const QString &filter) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                        const QString &filter, const QString &defaultSuffix) override;
    std::optional<QString> folderName(QWidget *parent, const QString &title, const QString &folder) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;
    std::optional<QString> password(QWidget *parent, const QString &title, const QString &text) override;
};
