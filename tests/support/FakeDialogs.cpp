#include "FakeDialogs.h"

Dialogs::Button FakeDialogs::message(QWidget *, const QString &title, const QString &text,
                                     Buttons buttons, Icon icon, Button defaultButton)
{
    asked.append({title.isEmpty() ? programTitle() : title, text, buttons, icon, defaultButton});
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}

std::optional<QString> FakeDialogs::openFileName(QWidget *, const QString &title, const QString &folder,
                                                 const QString &filter)
{
    choosers.append({false, title, folder, filter, {}});
    return nextFile();
}

std::optional<QString> FakeDialogs::folderName(QWidget *, const QString &title, const QString &folder)
{
    choosers.append({false, title, folder, {}, {}});
    return nextFile();
}

std::optional<QString> FakeDialogs::saveFileName(QWidget *, const QString &title, const QString &proposedPath,
                                                 const QString &filter, const QString &defaultSuffix)
{
    choosers.append({true, title, proposedPath, filter, defaultSuffix});
    return nextFile();
}

std::optional<QString> FakeDialogs::nextFile()
{
    return files.isEmpty() ? std::nullopt : files.takeFirst();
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
