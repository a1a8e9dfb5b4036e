#pragma once

#include <QString>

#include <optional>

// The folder everything of the operator's lives under: HOME when it is set, else the
// account's home in the password database. It must be an absolute path to an existing
// folder, so the program never falls back to / or to the working folder.
class HomeFolder
{
public:
    struct Choice
    {
        QString path;      // the home, when usable
        QString problem;   // why there is none, else empty

        bool usable() const { return problem.isEmpty(); }
    };

    // homeVariable is HOME's value (empty when unset); accountHome the password database's.
    static Choice choose(const QString &homeVariable, const std::optional<QString> &accountHome);
    // This account's home in the password database; nothing when it has no entry.
    static std::optional<QString> accountHome();

    // Decides this process's home and sets HOME to it when it was unset, so every folder
    // Qt gives follows. False, with the reason on standard error, when there is none.
    static bool settle();
};
