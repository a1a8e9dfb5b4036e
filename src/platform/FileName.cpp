/*
 * Copies the path one character at a time, dropping every character in Unicode category
 * Other_Control and keeping the rest in their order.
 */
#include "FileName.h"

namespace FileName {

QString withoutControlCharacters(const QString &path)
{
    QString kept;
    kept.reserve(path.size());
    for (QChar c : path) {
        if (c.category() != QChar::Other_Control)
            kept += c;
    }
    return kept;
}

} // namespace FileName
