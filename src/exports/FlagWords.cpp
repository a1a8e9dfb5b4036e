/*
 * Turns a station's flag letters into words for ADIF comments and ICS 309 lines. Standard letters
 * take ClubFlags' own meanings, club letters the first matching meaning saved with the net, and
 * any other letter gives "flag X".
 */
#include "FlagWords.h"

namespace FlagWords {

QString meaningOf(QChar code, const QList<FlagMeaning> &clubFlags)
{
    if (StationFlags::isStandard(code))
        return ClubFlags().meaningOf(code);
    for (const FlagMeaning &flag : clubFlags) {
        if (flag.code == code)
            return flag.meaning;
    }
    return QStringLiteral("flag ") + code;
}

QStringList of(const StationFlags &flags, const QList<FlagMeaning> &clubFlags)
{
    QStringList words;
    for (const QChar code : flags.codes()) {
        if (code == StationFlags::Relay)
            words << QStringLiteral("relayed via ") + flags.relayCall();
        else
            words << meaningOf(code, clubFlags);
    }
    return words;
}

} // namespace FlagWords
