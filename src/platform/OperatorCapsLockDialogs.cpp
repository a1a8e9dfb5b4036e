/*
 * Wraps another Dialogs and forwards every call to it, bracketing each chooser and freeText with a
 * FreeText guard. The operator's Caps Lock state is read once, in the constructor. Each guard
 * records the program's state when it starts and sets the operator's, then restores the program's
 * state in its destructor, so the state comes back even if the inner call throws. message passes
 * through with no guard.
 */
#include "OperatorCapsLockDialogs.h"

#include "KeyboardLocks.h"

OperatorCapsLockDialogs::OperatorCapsLockDialogs(Dialogs &inner, KeyboardLocks &locks)
    : inner_(inner), locks_(locks), operatorState_(locks.isOn(KeyboardLocks::Lock::CapsLock))
{
}

OperatorCapsLockDialogs::FreeText::FreeText(const OperatorCapsLockDialogs &owner)
    : locks_(owner.locks_), programState_(owner.locks_.isOn(KeyboardLocks::Lock::CapsLock))
{
    // If the operator's state already matches the current one, setCapsLock leaves the key alone.
    setCapsLock(locks_, owner.operatorState_);
}

OperatorCapsLockDialogs::FreeText::~FreeText()
{
    // Restores the state found when this guard was made, not a fixed on or off, so nested guards
    // unwind in order.
    setCapsLock(locks_, programState_);
}

Dialogs::Button OperatorCapsLockDialogs::message(QWidget *parent, const QString &title, const QString &text,
                                                 Buttons buttons, Icon icon, Button defaultButton)
{
    // No guard here, so Caps Lock stays as the program has it while a message box is open.
    return inner_.message(parent, title, text, buttons, icon, defaultButton);
}

std::optional<QString> OperatorCapsLockDialogs::openFileName(QWidget *parent, const QString &title,
                                                             const QString &folder, const QString &filter)
{
    // The guard is a named local, so it lives until the chooser has returned its answer.
    const FreeText freeText(*this);
    return inner_.openFileName(parent, title, folder, filter);
}

std::optional<QString> OperatorCapsLockDialogs::folderName(QWidget *parent, const QString &title,
                                                           const QString &folder)
{
    const FreeText freeText(*this);
    return inner_.folderName(parent, title, folder);
}

std::optional<QString> OperatorCapsLockDialogs::saveFileName(QWidget *parent, const QString &title,
                                                             const QString &proposedPath, const QString &filter,
                                                             const QString &defaultSuffix)
{
    const FreeText freeText(*this);
    return inner_.saveFileName(parent, title, proposedPath, filter, defaultSuffix);
}

std::optional<QFont> OperatorCapsLockDialogs::chooseFont(QWidget *parent, const QFont &initial)
{
    const FreeText freeText(*this);
    return inner_.chooseFont(parent, initial);
}

std::optional<QColor> OperatorCapsLockDialogs::chooseColour(QWidget *parent, const QColor &initial)
{
    const FreeText freeText(*this);
    return inner_.chooseColour(parent, initial);
}

std::optional<QString> OperatorCapsLockDialogs::password(QWidget *parent, const QString &title, const QString &text)
{
    const FreeText freeText(*this);
    return inner_.password(parent, title, text);
}

int OperatorCapsLockDialogs::freeText(const std::function<int()> &show)
{
    const FreeText operatorCaps(*this);
    // show runs within the guard's lifetime, and its return value passes through unchanged.
    return show();
}
