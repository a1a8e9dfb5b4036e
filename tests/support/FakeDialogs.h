#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

// Answers message boxes from a script and remembers what was asked. With the script
// empty it answers the box's default button.
class FakeDialogs : public Dialogs
{
public:
    class Asked
    {
    public:
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
        Button defaultButton;
    };

    Button message(QWidget *parent, const QString &title, const QString &text,
                   Buttons buttons, Icon icon, Button defaultButton) override;

    QList<Button> answers;
    QList<Asked> asked;
};
