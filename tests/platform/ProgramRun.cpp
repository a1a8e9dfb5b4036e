/*
 * Builds the environment in which the tests start the built program, and polls for a file that the
 * program makes.
 */
#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

QProcessEnvironment ProgramRun::environment(const QString &home, const QString &scratch)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited HOME and display variables are dropped, so the child never uses the tester's home
    // or a real display.
    for (const char *name : {"HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    if (!home.isEmpty()) {
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    } else {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), scratch + QStringLiteral("/state"));
    }
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), scratch + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch);
    env.insert(QStringLiteral("TMPDIR"), scratch);
    // The offscreen platform lets the program start without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

bool ProgramRun::waitForFile(const QString &path, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired())
            return false;
        // Checks every 50 ms; the default 120000 ms allows about 2400 checks before giving up.
        QThread::msleep(50);
    }
    return true;
}
