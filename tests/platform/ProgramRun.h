#pragma once

#include <QProcessEnvironment>
#include <QString>

// How the tests start the built program: an environment whose HOME and XDG folders are
// throw-away ones under the offscreen platform, and a wait on a file it makes.
namespace ProgramRun {

// HOME is home (removed when empty); XDG_CONFIG_HOME and XDG_STATE_HOME lie inside it;
// the runtime folder, the other XDG folders and the temporary folder are `scratch`.
QProcessEnvironment environment(const QString &home, const QString &scratch);

// True once path exists; false after the deadline (the program under the sanitizers starts slowly).
bool waitForFile(const QString &path, int ms = 120000);

} // namespace ProgramRun
