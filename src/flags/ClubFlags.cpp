/*
 * Reads the club's own flag letters from a setting text of letter=meaning items and keeps the
 * accepted ones in the order given. Each refused item is recorded as a sentence in problems_
 * instead. toSettingText writes the accepted ones back in the same form. Lookups join a fixed list
 * of the four standard meanings with the club's letters, standard first, so a standard letter
 * always answers before any club letter.
 */
#include "ClubFlags.h"

#include "StationFlags.h"

namespace {

const QList<FlagMeaning> &standardFlags()
{
    // Built once, on the first call, in the same M S R T order as StationFlags::standardCodes.
    static const QList<FlagMeaning> flags = {
        {StationFlags::Mobile, QStringLiteral("mobile")},
        {StationFlags::ShortTime, QStringLiteral("short time")},
        {StationFlags::Relay, QStringLiteral("relayed")},
        {StationFlags::Traffic, QStringLiteral("has traffic")},
    };
    return flags;
}

} // namespace

ClubFlags ClubFlags::fromSettingText(const QString &text)
{
    ClubFlags flags;
    // SkipEmptyParts drops ",,"; an item of blanks only, as in ", ,", is caught by the isEmpty
    // check and skipped without a problem.
    const QStringList items = text.split(u',', Qt::SkipEmptyParts);
    for (const QString &raw : items) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        const qsizetype equals = item.indexOf(u'=');
        // Without an equals sign both parts stay empty, so the item fails the first check. The
        // letter is upper-cased, so "e=EOC staff" is stored under E.
        const QString letter = equals < 0 ? QString() : item.left(equals).trimmed().toUpper();
        const QString meaning = equals < 0 ? QString() : item.mid(equals + 1).simplified();
        // Checks run in this order, so an item is named once, by its first fault. "M=medic" is
        // refused as taken because knows() counts the standard letters. A ninth good item is
        // refused for room.
        if (letter.size() != 1 || !StationFlags::isFlagLetter(letter.at(0)) || meaning.isEmpty()) {
            flags.problems_ << QStringLiteral("\"%1\" is not a letter, an equals sign and a meaning").arg(item);
        } else if (flags.knows(letter.at(0))) {
            flags.problems_ << QStringLiteral("the letter %1 is taken already").arg(letter);
        } else if (flags.club_.size() >= MaxClubFlags) {
            flags.problems_ << QStringLiteral("\"%1\" is one more than the %2 club flags there is room for").arg(item).arg(MaxClubFlags);
        } else {
            // The meaning keeps at most 40 characters, after simplified() has collapsed its inner
            // whitespace.
            flags.club_.append({letter.at(0), meaning.left(40)});
        }
    }
    return flags;
}

QString ClubFlags::toSettingText() const
{
    QStringList items;
    for (const FlagMeaning &flag : club_)
        items << QString(flag.code) + u'=' + flag.meaning;
    return items.join(QStringLiteral(", "));
}

QList<FlagMeaning> ClubFlags::all() const
{
    return standardFlags() + club_;
}

bool ClubFlags::knows(QChar code) const
{
    if (StationFlags::isStandard(code))
        return true;
    for (const FlagMeaning &flag : club_) {
        if (flag.code == code)
            return true;
    }
    return false;
}

QString ClubFlags::meaningOf(QChar code) const
{
    for (const FlagMeaning &flag : all()) {
        if (flag.code == code)
            return flag.meaning;
    }
    // An unknown letter comes back as itself, so a caller always has some text to show.
    return QString(code);
}
