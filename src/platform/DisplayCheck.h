#pragma once

#include <QString>
#include <QStringList>

// Tells, before the window system is started, whether the program can open a window:
// without a display Qt would abort with advice about reinstalling. Checks the display
// the platform Qt will use (the -platform option, else QT_QPA_PLATFORM, else X11 or
// Wayland, whichever is there); platforms that need no display (offscreen, vnc ...) pass.
namespace DisplayCheck {

// Empty when a display can be opened; else one sentence for the operator.
QString problem(const QStringList &arguments);

} // namespace DisplayCheck
