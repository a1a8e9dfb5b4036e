#include "FakeDialogs.h"

Dialogs::Button FakeDialogs::message(QWidget *, const QString &title, const QString &text,
                                     Buttons buttons, Icon icon, Button defaultButton)
{
    asked.append({title.isEmpty() ? programTitle() : title, text, buttons, icon, defaultButton});
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}
