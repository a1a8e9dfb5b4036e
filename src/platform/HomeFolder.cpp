/*
 * Picks the home folder in three steps. choose applies the rules to HOME's value or to the
 * password database entry, accountHome reads that entry with getpwuid_r, and settle ties them
 * together at start-up. settle consults the password database only when HOME is empty, and then
 * writes the chosen path into HOME so later lookups through the environment see the same folder.
 */
#include "HomeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>
#include <vector>

HomeFolder::Choice HomeFolder::choose(const QString &homeVariable, const std::optional<QString> &accountHome)
{
    QString path = homeVariable;
    if (path.isEmpty()) {
        // A set HOME is never compared with the password database. An entry with an empty home
        // folder counts as no entry.
        if (!accountHome || accountHome->isEmpty())
            return {{}, QStringLiteral("HOME is not set and the password database has no home folder for this account")};
        path = *accountHome;
    }
    if (!QDir::isAbsolutePath(path))
        return {{}, QStringLiteral("the home folder \"%1\" is not an absolute path").arg(path)};
    // QFileInfo::isDir follows symbolic links, so a link to a folder is accepted.
    if (!QFileInfo(path).isDir())
        return {{}, QStringLiteral("the home folder \"%1\" is not an existing folder").arg(path)};
    return {path, {}};
}

std::optional<QString> HomeFolder::accountHome()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no suggested size; the buffer then starts at 16384 bytes.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    int error;
    // ERANGE means the buffer was too small, so it doubles and the lookup repeats: 16384, then
    // 32768, and so on.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An account with no entry gives error 0 with found null, and that also yields nothing.
    if (error != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

bool HomeFolder::settle()
{
    const QString homeVariable = qEnvironmentVariable("HOME");
    const Choice choice = choose(homeVariable, homeVariable.isEmpty() ? accountHome() : std::nullopt);
    if (!choice.usable()) {
        std::fprintf(stderr, "kestrelo-net: no home folder to keep the member file and settings in: %s.\n",
                     qPrintable(choice.problem));
        return false;
    }
    if (homeVariable.isEmpty())
        qputenv("HOME", QFile::encodeName(choice.path));
    return true;
}
