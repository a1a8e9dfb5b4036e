#pragma once

#include <QString>

class QWidget;

// The questions and notices the program puts to the operator. Every box names its
// buttons, its icon and its default button; a box without a title of its own carries
// the program's title. Tests answer through a scripted stand-in.
class Dialogs
{
public:
    enum class Button { Ok, Yes, No, Cancel };
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Icon { None, Question, Exclamation, Critical, Information };

    virtual ~Dialogs() = default;
    virtual Button message(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons, Icon icon, Button defaultButton) = 0;

    static QString programTitle() { return QStringLiteral("Kestrelo Net"); }
};
