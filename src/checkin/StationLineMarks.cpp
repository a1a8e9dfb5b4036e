/*
 * Turns a line's marks into short boxes for the delegate and into words for a screen reader, both
 * in flag-code order, then late, then pending.
 */
#include "StationLineMarks.h"

#include <QStringList>

QStringList StationLineMarks::shortMarks() const
{
    QStringList marks;
    for (QChar code : flags.codes())
        marks << (code == StationFlags::Relay ? QStringLiteral("R ") + flags.relayCall() : QString(code));
    if (late)
        marks << QStringLiteral("LATE");
    if (pending)
        marks << QStringLiteral("PENDING");
    return marks;
}

QString StationLineMarks::words(const ClubFlags &club) const
{
    QStringList words;
    for (QChar code : flags.codes()) {
        // Other codes are read by the club's meaning of the letter.
        if (code == StationFlags::Relay)
            words << QStringLiteral("relayed by %1").arg(flags.relayCall());
        else
            words << club.meaningOf(code);
    }
    if (late)
        words << QStringLiteral("late");
    if (pending)
        words << QStringLiteral("not yet on the shared net's server");
    return words.join(QStringLiteral(", "));
}
