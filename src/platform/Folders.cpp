#include "Folders.h"

#include <QDir>
#include <QFile>

Folders::Folders()
    : Folders(QDir::homePath())
{
}

Folders::Folders(QString home)
    : home_(std::move(home))
{
}

QString Folders::programFolder() const
{
    return home_ + QStringLiteral("/Kestrelo Net/") + QStringLiteral("Version 1/");
}

QString Folders::sessionFolder() const
{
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

bool Folders::ensureProgramFolder(const QString &dataFolder) const
{
    if (!QDir().mkpath(programFolder()))
        return false;
    bool ok = true;
    for (const QString &name : {QStringLiteral("DORVA.dat"), QStringLiteral("TNPreamble.rtf")}) {
        const QString target = programFolder() + name;
        if (QFile::exists(target))
            continue;
        if (QFile::copy(dataFolder + QLatin1Char('/') + name, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        else
            ok = false;
    }
    return ok;
}
