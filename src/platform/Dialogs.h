#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The questions and notices the program puts to the operator, and the choosers it offers
// (files, fonts, colours). Every box names its buttons, its icon and its default button; a
// box without a title of its own carries the program's title. A chooser opens on the
// value it is given and answers nothing when the operator cancels. While a box or chooser
// is open its parent's window is held (WindowHold): closed behind it, the window goes only
// after the caller has had the answer. Tests answer through a scripted stand-in.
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
    // An existing folder, starting in `folder`.
    virtual std::optional<QString> folderName(QWidget *parent, const QString &title, const QString &folder) = 0;
    // Font name, size in points, bold and italic; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
    // A password typed unseen under `text`; nothing when cancelled.
    virtual std::optional<QString> password(QWidget *parent, const QString &title, const QString &text) = 0;
    // Shows one of the program's own dialogs where the operator types free text (names,
    // an incident's title) through `show`, and gives back its answer. Dialogs that know
    // the operator's own Caps Lock bring it back meanwhile; by default nothing changes.
    virtual int freeText(const std::function<int()> &show) { return show(); }

    static QString programTitle() { return QStringLiteral("Kestrelo Net"); }
};
