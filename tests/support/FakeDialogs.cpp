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
