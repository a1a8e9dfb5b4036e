#pragma once

#include <QString>

#include <optional>

class QWidget;

// The questions, notices and file choosers the program puts to the operator. Every box
// names its buttons, its icon and its default button; a box without a title of its own
// carries the program's title. A chooser tells a cancel (no value) from a chosen file.
// Tests answer through a scripted stand-in.
class Dialogs
{
public:
    // None is never an answer: as a default it preselects no button, as the report's
    // month question wants (a Yes/No box whose default is its absent third button), so
    // Enter alone answers nothing.
    enum class Button { Ok, Yes, No, Cancel, None };
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Icon { None, Question, Exclamation, Critical, Information };

    virtual ~Dialogs() = default;
    virtual Button message(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons, Icon icon, Button defaultButton) = 0;

    // An existing file to open, starting in `folder`; `filter` as Qt writes it
    // ("Text files (*.txt)").
    virtual std::optional<QString> openFileName(QWidget *parent, const QString &title, const QString &folder,
                                                const QString &filter) = 0;
    // A file to write, starting from `proposedPath`; asks before an existing file is
    // replaced. A name typed without an extension gets `defaultSuffix`.
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                                const QString &filter, const QString &defaultSuffix) = 0;

    static QString programTitle() { return QStringLiteral("Kestrelo Net"); }
};
