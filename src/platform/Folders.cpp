/*
 * Derives every fixed path from one home folder and one state folder chosen at construction. The
 * default constructor reads the home through QDir and honours XDG_STATE_HOME, while the test
 * constructor ignores the environment. The other methods only join strings, except
 * ensureProgramFolder, which creates the program folder and copies in the defaults it lacks.
 */
#include "Folders.h"

#include <QDir>
#include <QFile>

namespace {

// The XDG base directory rule: an unset, empty or relative XDG_STATE_HOME means the default.
QString stateHomeOf(const QString &home)
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return home + QStringLiteral("/.local/state");
}

} // namespace

Folders::Folders()
    : home_(QDir::homePath()), stateHome_(stateHomeOf(home_))
{
}

Folders::Folders(QString home)
    : home_(std::move(home)), stateHome_(home_ + QStringLiteral("/.local/state"))
{
}

QString Folders::programFolder() const
{
    // For home /home/op this gives "/home/op/Kestrelo Net/Version 1/".
    return home_ + QStringLiteral("/Kestrelo Net/") + QStringLiteral("Version 1/");
}

QString Folders::sessionFolder() const
{
    // The session logs sit in their own tree under the home, "DORVA Net/Sessions/", not inside the
    // program folder.
    return home_ + QLatin1Char('/') + netFolderName() + QStringLiteral("/Sessions/");
}

QString Folders::memberFilePath() const
{
    return programFolder() + QStringLiteral("DORVA.dat");
}

QString Folders::preamblePath() const
{
    return programFolder() + QStringLiteral("TNPreamble.rtf");
}

QString Folders::journalFolder() const
{
    return stateHome_ + QStringLiteral("/kestrelo-net/");
}

bool Folders::ensureProgramFolder(const QString &dataFolder) const
{
    if (!QDir().mkpath(programFolder()))
        return false;
    bool ok = true;
    for (const QString &name : {QStringLiteral("DORVA.dat"), QStringLiteral("TNPreamble.rtf")}) {
        const QString target = programFolder() + name;
        // An existing file, even an empty one, is kept. A failed copy makes the result false, but
        // the next file is still tried.
        if (QFile::exists(target))
            continue;
        // The mode is set after the copy: owner read and write, group and others read, whatever
        // mode the shipped file has.
        if (QFile::copy(dataFolder + QLatin1Char('/') + name, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        else
            ok = false;
    }
    return ok;
}
