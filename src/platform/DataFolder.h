#pragma once

#include <QString>
#include <QStringList>

class Dialogs;

// Where the files that ship with the program are (sounds, sample preamble, default member
// file), found from the executable's own folder so an installed copy can be moved to any
// prefix: data/ beside the executable in a build tree, else share/kestrelo-net/ under the
// prefix the executable is installed in. What to do when a file is missing is left to the
// caller; reportMissingShippedFiles() tells the operator.
QString shippedDataFolder();
QString shippedDataFolder(const QString &executableFolder);

// The names of the files every install must carry.
QStringList shippedFileNames();
// Full paths of the shipped files missing from folder, in shippedFileNames() order.
QStringList missingShippedFiles(const QString &folder);

// A damaged install: names every missing file on standard error and in one message box,
// so the program can go on without them. True when nothing is missing.
bool reportMissingShippedFiles(const QString &folder, Dialogs &dialogs);
