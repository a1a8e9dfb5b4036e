/*
 * Locates the folder of files shipped with the program and checks that each expected file is
 * there. shippedDataFolder prefers a data folder beside the executable, otherwise the build-time
 * path relative to it. missingShippedFiles tests each name from shippedFileNames.
 * reportMissingShippedFiles prints each missing path to standard error and shows one Ok box with
 * an exclamation icon, worded in the singular or the plural by the count.
 */
#include "DataFolder.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

QString shippedDataFolder()
{
    return shippedDataFolder(QCoreApplication::applicationDirPath());
}

QString shippedDataFolder(const QString &executableFolder)
{
    const QDir beside(executableFolder);
    // cleanPath folds the ".." of the relative path, so a bin/../share/kestrelo-net form becomes
    // share/kestrelo-net under the prefix.
    if (beside.exists(QStringLiteral("data")))
        return QDir::cleanPath(beside.absoluteFilePath(QStringLiteral("data")));
    // KESTRELO_DATA_FROM_BIN is the install's data folder relative to its bin folder.
    return QDir::cleanPath(beside.absoluteFilePath(QStringLiteral(KESTRELO_DATA_FROM_BIN)));
}

QStringList shippedFileNames()
{
    return {QStringLiteral("DORVA.dat"), QStringLiteral("TNPreamble.rtf"), QStringLiteral("ding.wav"),
            QStringLiteral("tada.wav"), QStringLiteral("IDTime.wav"), QStringLiteral("NetBanner.png")};
}

QStringList missingShippedFiles(const QString &folder)
{
    QStringList missing;
    for (const QString &name : shippedFileNames()) {
        const QString path = folder + QLatin1Char('/') + name;
        // isFile is false for a folder or a dangling link of that name, so those are listed as
        // missing too.
        if (!QFileInfo(path).isFile())
            missing.append(path);
    }
    return missing;
}

bool reportMissingShippedFiles(const QString &folder, Dialogs &dialogs)
{
    const QStringList missing = missingShippedFiles(folder);
    if (missing.isEmpty())
        return true;
    for (const QString &path : missing)
        std::fprintf(stderr, "kestrelo-net: a file that comes with the program is missing: %s\n", qPrintable(path));
    // With exactly one path the box reads "A file ... is missing" and "without it"; two or more
    // switch to the plural wording.
    const bool one = missing.size() == 1;
    const QString text = (one ? QStringLiteral("A file that comes with Kestrelo Net is missing:")
                              : QStringLiteral("Files that come with Kestrelo Net are missing:"))
        + QStringLiteral("\n\n") + missing.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + (one ? QStringLiteral("The program starts without it. Reinstalling Kestrelo Net puts it back.")
               : QStringLiteral("The program starts without them. Reinstalling Kestrelo Net puts them back."));
    // Null parent and an empty title, so the box carries the program's title. False is returned
    // only after the operator closes it.
    dialogs.message(nullptr, QString(), text, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
    return false;
}
