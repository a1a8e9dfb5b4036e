#pragma once

#include <QString>

// File names as the program writes them: a line break or a tab pasted into a name
// chooser never becomes part of a file's name (nor of the window caption showing it).
namespace FileName {

// The path without its control characters (C0, DEL and C1).
QString withoutControlCharacters(const QString &path);

} // namespace FileName
