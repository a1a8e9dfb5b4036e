#pragma once

#include <QChar>
#include <QString>

class QMenu;

// The access letters (the '&' letters Alt opens) of one menu. Two entries on one letter
// make Qt only move between them, so an entry added at run time takes a letter no other
// entry of its menu uses.
namespace MenuLetters {

// The entry's letter, upper-cased; a null QChar when it has none. "&&" is a plain '&'.
QChar letterOf(const QString &caption);

// The caption for a plain text: '&' before its first letter that no entry of the menu
// uses yet (none when every letter is taken), and any '&' of the text shown as itself.
QString withFreeLetter(const QMenu &menu, const QString &text);

} // namespace MenuLetters
