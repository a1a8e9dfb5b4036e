#pragma once

#include <QString>

// The program's fixed places, all under the user's home folder: the program folder with
// the member file and the preamble, the folder of the session logs, and the state folder
// that keeps the journal of the running net.
class Folders
{
public:
    // Folders of the current user's home; the state folder follows XDG_STATE_HOME.
    Folders();
    // Folders under another home (tests); the state folder is its .local/state.
    explicit Folders(QString home);

    QString programFolder() const;   // ends with a slash
    QString sessionFolder() const;   // ends with a slash
    QString memberFilePath() const;
    QString preamblePath() const;
    // Where the journal of the running net lives, apart from the member file and the logs.
    QString journalFolder() const;   // ends with a slash

    static QString netFolderName() { return QStringLiteral("DORVA Net"); }

    // On first start the program folder is missing: create it and copy the shipped
    // defaults (a member file holding only the end marker, a sample preamble) from
    // dataFolder. Files already there are never replaced. False when the folder or a
    // file could not be made.
    bool ensureProgramFolder(const QString &dataFolder) const;

private:
    QString home_;
    QString stateHome_;
};
