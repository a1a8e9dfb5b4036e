#pragma once

#include <QString>

// Text from outside (a server's row, a file) made safe for a log line or a message: control
// and format characters (a line break, an escape, a right-to-left override) are shown as
// \uXXXX, and the text is cut at `maxLength` characters with "..." after it.
namespace PrintableText {

// Whether a character shows as itself: not a control, format, separator, surrogate,
// private or unassigned code.
bool isPrintable(QChar c);
bool isPrintable(const QString &text);
QString escaped(const QString &text, int maxLength = 80);

} // namespace PrintableText
