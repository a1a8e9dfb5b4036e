#include "FakeDialogs.h"

Dialogs::Button FakeDialogs::message(QWidget *, const QString &title, const QString &text,
                                     Buttons buttons, Icon icon, Button defaultButton)
{
    asked.append({title.isEmpty() ? programTitle() : title, text, buttons, icon, defaultButton});
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}

std::optional<QFont> FakeDialogs::chooseFont(QWidget *, const QFont &initial)
{
    fontsOffered.append(initial);
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
}

std::optional<QColor> FakeDialogs::chooseColour(QWidget *, const QColor &initial)
{
    coloursOffered.append(initial);
    return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
}
