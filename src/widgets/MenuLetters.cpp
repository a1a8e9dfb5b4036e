/*
 * Reads the access letters a menu's entries already use and marks a new caption on its first
 * letter or digit that is still free, so Alt with that key reaches only one entry.
 */
#include "MenuLetters.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace MenuLetters {

QChar letterOf(const QString &caption)
{
    // Stops one character before the end, so a lone '&' at the end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        const QChar next = caption.at(i + 1);
        if (next != u'&')
            return next.toUpper();
        ++i;   // "&&" shows one '&' and marks nothing
    }
    return {};
}

QString withFreeLetter(const QMenu &menu, const QString &text)
{
    QSet<QChar> taken;
    for (const QAction *action : menu.actions()) {
        // A submenu entry is read by its menu's title.
        const QString caption = action->menu() ? action->menu()->title() : action->text();
        if (const QChar letter = letterOf(caption); !letter.isNull())
            taken.insert(letter);
    }
    // An '&' of the text itself ("Search & Rescue") is shown, not taken for a mark.
    QString marked;
    bool placed = false;
    for (const QChar c : text) {
        // A literal '&' is doubled so it shows as itself.
        if (c == u'&')
            marked += u'&';
        else if (!placed && c.isLetterOrNumber() && !taken.contains(c.toUpper())) {
            marked += u'&';
            placed = true;
        }
        marked += c;
    }
    return marked;
}

} // namespace MenuLetters
