#pragma once

#include <QString>

// The program's fixed places, all under the user's home folder: the program folder with
// the member file and the preamble, and the folder of the session logs.
class Folders
{
public:
    // Folders of the current user's home.
    Folders();
    // Folders under another home (tests).
    explicit Folders(QString home);

    QString programFolder() const;   // ends with a slash
    QString sessionFolder() const;   // ends with a slash
    QString memberFilePath() const;
    QString preamblePath() const;

    static QString netFolderName() { return QStringLiteral("DORVA Net"); }

    // On first start the program folder is missing: create it and copy the shipped
    // defaults (a member file holding only the end marker, a sample preamble) from
    // dataFolder. Files already there are never replaced. False when the folder or a
    // file could not be made.
    bool ensureProgramFolder(const QString &dataFolder) const;

private:
    QString home_;
};
