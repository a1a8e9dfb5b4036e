/*
 * Builds the status-line texts. Each begins with CR LF and gives the call with one word, the
 * outcome of an add, or a member-file error in capitals with any quoted path left as written.
 */
#include "StatusText.h"

#include <QStringList>

namespace {

const QString NewLine = QStringLiteral("\r\n");

// Capitals, except inside double quotes: a quoted path must stay as it is to be found.
QString upperCaseOutsideQuotes(const QString &text)
{
    // Splitting on the quote puts the unquoted text at even indexes and each quoted piece at odd
    // ones. For example, `no "a b" x` gives three parts, and only the first and the third are
    // raised. After an unmatched quote the rest stays as it is.
    QStringList parts = text.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i] = parts[i].toUpper();
    return parts.join(QLatin1Char('"'));
}

} // namespace

namespace StatusText {

QString invalidCall(const QString &call)
{
    return NewLine + call + QStringLiteral("  INVALID CALL");
}

QString duplicate()
{
    return NewLine + QStringLiteral("DUPLICATE");
}

QString notice(const QString &words)
{
    return NewLine + words;
}

QString notFound(const QString &call)
{
    return NewLine + call + QStringLiteral(" NOT FOUND");
}

QString addOutcome(const AddResult &result, const QString &call)
{
    switch (result.outcome) {
    case AddOutcome::Exists: return NewLine + QStringLiteral("CALL ALREADY EXISTS");
    case AddOutcome::Inserted: return NewLine + call + QStringLiteral(" INSERTED");
    case AddOutcome::Added: return NewLine + call + QStringLiteral(" ADDED");
    case AddOutcome::Full:
        return NewLine + QStringLiteral("MEMBER FILE FULL (%1 MEMBERS): DELETE A MEMBER BEFORE ADDING %2")
                             .arg(result.memberCount).arg(call);
    case AddOutcome::Failed: return fileError(result.error);
    }
    // Reached only for a value outside the enumeration, and it gives an empty text.
    return {};
}

QString fileError(const QString &reason)
{
    return NewLine + QStringLiteral("MEMBER FILE ERROR: ") + upperCaseOutsideQuotes(reason);
}

} // namespace StatusText
