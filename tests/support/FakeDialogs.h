#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

// Answers message boxes and choosers from scripts and remembers what was asked. With
// its script empty a message box answers its default button and a chooser is cancelled.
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

    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;

    QList<Button> answers;
    QList<Asked> asked;

    // Each answer is a choice, or nothing for Cancel.
    QList<std::optional<QFont>> fontAnswers;
    QList<std::optional<QColor>> colourAnswers;
    // The values the choosers opened on.
    QList<QFont> fontsOffered;
    QList<QColor> coloursOffered;
};
