#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A colour as the settings store keeps it: a signed 32-bit number with red in the low
// byte, then green, then blue (white is 16777215). A number with the top bit set names a
// system colour by the index in its low byte; it is shown with the desktop palette's
// nearest role.
namespace ColourValue {

qint32 fromColor(const QColor &colour);
QColor toColor(qint32 value);

QString toText(const QColor &colour);
// The colour of a stored decimal text; nothing for text that is not a whole number.
std::optional<QColor> fromText(const QString &text);

} // namespace ColourValue
