#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

// Answers message boxes and file choosers from scripts and remembers what was asked.
// With the message script empty it answers the box's default button; with the file
// script empty a chooser is cancelled.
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

    QList<Button> answers;
    QList<Asked> asked;
    QList<std::optional<QString>> files;
    QList<Chooser> choosers;

private:
    std::optional<QString> nextFile();
};
