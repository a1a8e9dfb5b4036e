#pragma once

#include <QString>

// Keeps a box's character rule on every way text enters it (keys, paste, drag and drop,
// input methods): of an edit that turned `before` into `after`, only the inserted part is
// filtered, so text the box already held (a member's record loaded for editing) is
// never changed by it.
class TypedTextFilter
{
public:
    using Rule = bool (*)(QChar);

    // `after` without the inserted characters that break the rule; `cursor` (the edit's
    // cursor position) moves back by the characters taken out before it.
    static QString filterEdit(const QString &before, const QString &after, Rule rule, int *cursor = nullptr);

    // The rules of the editor boxes: calls take letters, digits and spaces; names and
    // QTHs letters and spaces. Only plain ASCII letters count.
    static bool isCallCharacter(QChar c);
    // The check-in box's rule: a call as it arrives on the air, ASCII letters and digits,
    // and the spaces and slashes of flags typed after it.
    static bool isCheckinCharacter(QChar c);
    static bool isNameCharacter(QChar c);
};
