#include "SessionNaming.h"

#include <QDate>

namespace {
const QString LogSeparator = QStringLiteral(" - ");
}

namespace SessionNaming {

QString sessionName(const QDate &date)
{
    // Formed from the date itself, not from its text, so the desktop's date format
    // cannot change the name.
    return date.toString(QStringLiteral("yyMMdd"));
}

void ensureTrailingSlash(QString &folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder.append(QLatin1Char('/'));
}

QString captionShowingLog(const QString &caption, const QString &logFileName)
{
    const qsizetype separator = caption.indexOf(LogSeparator);
    const QString base = separator < 0 ? caption : caption.left(separator);
    return base + LogSeparator + logFileName;
}

} // namespace SessionNaming
