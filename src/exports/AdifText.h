#pragma once

#include <QString>

// Text as an .adi file may hold it: printable ASCII on one line. Accents are dropped
// ("José" is "Jose"), the Latin letters that have no accent to drop are spelled out
// ("ß" is "ss", "ø" is "o"), and any other character outside ASCII becomes "?", so a
// name in another script still shows how many letters were lost. Line breaks and other
// control characters become spaces, and runs of spaces one.
namespace AdifText {

QString ascii(const QString &text);

} // namespace AdifText
