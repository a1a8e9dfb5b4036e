#pragma once

#include <QString>

class QDate;

// The names around a session log: the name proposed for today's log, the folder text
// it is joined to, and the window caption that shows which log is in use.
namespace SessionNaming {

// Two-digit year, month and day: 11 December 2026 gives "261211". No extension.
QString sessionName(const QDate &date);

// Appends "/" unless the text already ends with "/" or "\".
void ensureTrailingSlash(QString &folder);

// The caption with the log's file name after " - ", in place of any log named before.
QString captionShowingLog(const QString &caption, const QString &logFileName);

} // namespace SessionNaming
