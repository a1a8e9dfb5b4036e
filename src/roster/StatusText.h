#pragma once

#include "Roster.h"

#include <QString>

// The words of the status line. Every status text starts on a new line (CR LF) and is
// in capitals, most often the call followed by one word.
namespace StatusText {
QString invalidCall(const QString &call);
QString duplicate();
// Words of the program's own on the status line: a refused entry, a flag set, the last call.
QString notice(const QString &words);
QString notFound(const QString &call);
// " INSERTED", " ADDED", "CALL ALREADY EXISTS", or why nothing was added.
QString addOutcome(const AddResult &result, const QString &call);
// A member file that could not be read or written, in words; the file's quoted path
// keeps its case.
QString fileError(const QString &reason);
}
