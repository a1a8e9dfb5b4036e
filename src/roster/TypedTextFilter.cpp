#include "TypedTextFilter.h"

#include "CallSign.h"

#include <algorithm>

QString TypedTextFilter::filterEdit(const QString &before, const QString &after, Rule rule, int *cursor)
{
    // The edit replaced the middle of `before`: what lies between the common beginning and
    // the common end of the two texts is what was put in.
    const qsizetype most = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < most && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;

    const qsizetype insertedEnd = after.size() - tail;
    QString filtered = after.left(head);
    int removedBeforeCursor = 0;
    for (qsizetype i = head; i < insertedEnd; ++i) {
        if (rule(after.at(i)))
            filtered.append(after.at(i));
        else if (cursor && i < *cursor)
            ++removedBeforeCursor;
    }
    filtered.append(after.mid(insertedEnd));
    if (cursor)
        *cursor = std::max(0, *cursor - removedBeforeCursor);
    return filtered;
}

bool TypedTextFilter::isCallCharacter(QChar c)
{
    return c.unicode() != 8 && callKeyFilter(c.unicode()) != 0;
}

bool TypedTextFilter::isCheckinCharacter(QChar c)
{
    // Spaces and slashes carry the flags typed after the call ("K5ABC /M /T").
    return c.unicode() == '/' || isCallCharacter(c);
}

bool TypedTextFilter::isNameCharacter(QChar c)
{
    return c.unicode() != 8 && nameKeyFilter(c.unicode()) != 0;
}
