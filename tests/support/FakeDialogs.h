#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers message boxes and choosers from scripts and remembers what was asked. With
// its script empty a message box answers its default button and a chooser is cancelled.
// Like the real ones, it holds the window behind a box or chooser while it is open (see
// WindowHold).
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

    // One file chooser shown: whether it opens or saves, and where it started.
    class Chooser
    {
    public:
        bool save = false;
        QString title;
        QString start;   // the folder of an open chooser, the proposed path of a save chooser
        QString filter;
        QString defaultSuffix;
    };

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

    // Runs once, while the next box or chooser is open and before it answers: what the
    // operator, a screen reader or the program does behind a real dialog meanwhile.
    std::function<void()> whileOpen;

    QList<Button> answers;
    QList<Asked> asked;
    QList<std::optional<QString>> files;
    QList<Chooser> choosers;

    // Each answer is a choice, or nothing for Cancel.
    QList<std::optional<QFont>> fontAnswers;
    // Passwords typed, or nothing for Cancel; with none left, Cancel. What was asked is kept in `asked`.
    QList<std::optional<QString>> passwordAnswers;
    QList<std::optional<QColor>> colourAnswers;
    // The values the choosers opened on.
    QList<QFont> fontsOffered;
    QList<QColor> coloursOffered;

private:
    std::optional<QString> nextFile();
    void runWhileOpen();
};
