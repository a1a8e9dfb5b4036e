/*
 * Decides at construction whether a display that the chosen Qt platform needs can be reached, and
 * stores either nothing or a sentence for the operator. The platform list comes from -platform,
 * then QT_QPA_PLATFORM, otherwise xcb then wayland. Entries are tried in order, and the first
 * usable one ends the search. An xcb success keeps its X connection in held_ until release or
 * destruction, and both close it at most once.
 */
#include "DisplayCheck.h"

#include <QDir>
#include <QFileInfo>

#include <X11/Xlib.h>

namespace {

// The value of a window-system option given as "-name value" or "--name=value".
QString optionValue(const QStringList &arguments, const QString &name)
{
    // Starts at 1 to skip the program name. The first match wins: "-display :1" and "--display=:1"
    // both give ":1". A bare option given last, with no value after it, is passed over.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        for (const QString &dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
            if (argument == dashes + name && i + 1 < arguments.size())
                return arguments.at(i + 1);
            if (argument.startsWith(dashes + name + QLatin1Char('=')))
                return argument.mid(dashes.size() + name.size() + 1);
        }
    }
    return {};
}

bool hasWaylandSocket()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    // A relative WAYLAND_DISPLAY names a socket under XDG_RUNTIME_DIR, for example wayland-0
    // becomes XDG_RUNTIME_DIR's path plus "/wayland-0".
    const QString socket = QDir::isAbsolutePath(name) ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    return QFileInfo::exists(socket);
}

} // namespace

DisplayCheck::DisplayCheck(const QStringList &arguments)
{
    problem_ = findProblem(arguments);
}

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::release()
{
    if (held_)
        XCloseDisplay(held_);
    // Cleared so that a second release and the destructor close nothing twice.
    held_ = nullptr;
}

QString DisplayCheck::findProblem(const QStringList &arguments)
{
    QString platforms = optionValue(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A list ("wayland;xcb") is tried in order: one usable display is enough.
    QStringList names = platforms.split(u';', Qt::SkipEmptyParts);
    if (names.isEmpty())
        names = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    QString x11Display = optionValue(arguments, QStringLiteral("display"));
    if (x11Display.isEmpty())
        x11Display = qEnvironmentVariable("DISPLAY");
    for (const QString &name : names) {
        // Only the text before the first colon names the plugin, so "xcb:something" is checked as
        // xcb.
        const QString plugin = name.section(u':', 0, 0);
        if (plugin == QLatin1String("xcb")) {
            // With no display name, XOpenDisplay is not tried; held_ stays null and the next
            // platform in the list is tried.
            if (!x11Display.isEmpty())
                held_ = XOpenDisplay(x11Display.toLocal8Bit().constData());
            if (held_)
                return {};
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            if (hasWaylandSocket())
                return {};
        } else {
            // Any other plugin, such as offscreen, is taken as needing no display, and the check
            // passes.
            return {};
        }
    }
    // The first message is for nothing being set at all. The second names DISPLAY's value, or
    // WAYLAND_DISPLAY's when DISPLAY is unset.
    if (x11Display.isEmpty() && qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        return QStringLiteral("No display was found: Kestrelo Net needs a graphical desktop, and neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set.");
    return QStringLiteral("No display could be opened: Kestrelo Net needs a graphical desktop, and the display "
                          "\"%1\" cannot be reached.")
        .arg(x11Display.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x11Display);
}
