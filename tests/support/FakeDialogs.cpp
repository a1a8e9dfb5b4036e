/*
 * Stands in for every dialog. Each method records what was asked, holds the parent window through
 * WindowHold, runs the whileOpen action once while the dialog is "open", and then takes the next
 * scripted answer from the front of its list, or a fallback when the list is empty.
 */
#include "FakeDialogs.h"

#include "platform/WindowHold.h"

#include <utility>

Dialogs::Button FakeDialogs::message(QWidget *parent, const QString &title, const QString &text,
                                     Buttons buttons, Icon icon, Button defaultButton)
{
    const WindowHold hold(parent);
    // An empty title is recorded as programTitle(), as a real box would show it.
    asked.append({title.isEmpty() ? programTitle() : title, text, buttons, icon, defaultButton});
    runWhileOpen();
    // With no scripted answers left, the box answers with its default button.
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}

std::optional<QString> FakeDialogs::openFileName(QWidget *parent, const QString &title, const QString &folder,
                                                 const QString &filter)
{
    const WindowHold hold(parent);
    choosers.append({false, title, folder, filter, {}});
    runWhileOpen();
    // Open, folder and save choosers all draw from the same files list, in the order they are
    // shown.
    return nextFile();
}

std::optional<QString> FakeDialogs::folderName(QWidget *parent, const QString &title, const QString &folder)
{
    const WindowHold hold(parent);
    // A folder chooser is recorded as an open chooser with no filter.
    choosers.append({false, title, folder, {}, {}});
    runWhileOpen();
    return nextFile();
}

std::optional<QString> FakeDialogs::saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                                 const QString &filter, const QString &defaultSuffix)
{
    const WindowHold hold(parent);
    choosers.append({true, title, proposedPath, filter, defaultSuffix});
    runWhileOpen();
    return nextFile();
}

std::optional<QString> FakeDialogs::nextFile()
{
    return files.isEmpty() ? std::nullopt : files.takeFirst();
}

std::optional<QFont> FakeDialogs::chooseFont(QWidget *parent, const QFont &initial)
{
    const WindowHold hold(parent);
    fontsOffered.append(initial);
    runWhileOpen();
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
}

std::optional<QColor> FakeDialogs::chooseColour(QWidget *parent, const QColor &initial)
{
    const WindowHold hold(parent);
    coloursOffered.append(initial);
    runWhileOpen();
    return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
}

void FakeDialogs::runWhileOpen()
{
    // whileOpen is cleared before it runs, so a dialog opened by the action itself does not run it
    // again; each assignment acts exactly once.
    if (const std::function<void()> act = std::exchange(whileOpen, nullptr))
        act();
}

std::optional<QString> FakeDialogs::password(QWidget *parent, const QString &title, const QString &text)
{
    const WindowHold hold(parent);
    // A password prompt is recorded in asked as an OK/Cancel question whose default is OK.
    asked.append({title, text, Buttons::OkCancel, Icon::Question, Button::Ok});
    runWhileOpen();
    return passwordAnswers.isEmpty() ? std::nullopt : passwordAnswers.takeFirst();
}
