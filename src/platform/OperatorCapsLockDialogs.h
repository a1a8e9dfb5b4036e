#pragma once

#include "Dialogs.h"

class KeyboardLocks;

// The program keeps Caps Lock on so calls come out in capitals; but a file name on Linux
// is case-sensitive, and a font name is free text. While one of the choosers where such
// text is typed is open, Caps Lock is as the operator had it when this object was made
// (before the program turned it on); the program's state comes back when the chooser
// closes. The same holds for the program's own free-text dialogs shown through freeText.
// Message boxes and every other question pass through unchanged.
class OperatorCapsLockDialogs : public Dialogs
{
public:
    // Made before the program touches Caps Lock: what it finds is the operator's own.
    OperatorCapsLockDialogs(Dialogs &inner, KeyboardLocks &locks);

    Button message(QWidget *parent, const QString &title, const QString &text, Buttons buttons, Icon icon,
                   Button defaultButton) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &title, const QString &folder,
                                        const QString &filter) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                        const QString &filter, const QString &defaultSuffix) override;
    std::optional<QString> folderName(QWidget *parent, const QString &title, const QString &folder) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;
    std::optional<QString> password(QWidget *parent, const QString &title, const QString &text) override;
    int freeText(const std::function<int()> &show) override;

private:
    // The operator's Caps Lock for the life of the object, the program's back afterwards.
    class FreeText
    {
    public:
        explicit FreeText(const OperatorCapsLockDialogs &owner);
        ~FreeText();
        FreeText(const FreeText &) = delete;
        FreeText &operator=(const FreeText &) = delete;

    private:
        KeyboardLocks &locks_;
        const bool programState_;
    };

    Dialogs &inner_;
    KeyboardLocks &locks_;
    const bool operatorState_;
};
