#include "StationLineParts.h"

#include "roster/MemberRecord.h"

StationLineParts StationLineParts::of(const QString &line)
{
    // The call ends at the first space after the line's leading one.
    const qsizetype callEnd = line.indexOf(QLatin1Char(' '), 1);
    if (callEnd < 0)
        return {trimSpaces(line), {}};
    const qsizetype nameEnd = line.indexOf(QLatin1Char(' '), callEnd + 1);
    const qsizetype nameLength = nameEnd < 0 ? -1 : nameEnd - callEnd - 1;
    return {trimSpaces(line.left(callEnd)), line.mid(callEnd + 1, nameLength), line.mid(callEnd + 1).trimmed()};
}
