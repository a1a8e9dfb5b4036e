/*
 * Returns one of a fixed list of sayings, chosen by a one-based index.
 */
#include "SplashSayings.h"

#include <QStringList>

QString SplashSayings::at(int index)
{
    // The static list is built on the first call and shared by later calls; its length must stay
    // equal to Count.
    static const QStringList sayings = {
        QStringLiteral("A good net starts with a clear frequency and a steady hand."),
        QStringLiteral("Listen twice, transmit once."),
        QStringLiteral("Every call sign is a neighbour you have not met yet."),
        QStringLiteral("Slow and clear beats fast and garbled."),
        QStringLiteral("The best antenna is the one that is up in the air."),
        QStringLiteral("Net control keeps the order; the members keep it friendly."),
        QStringLiteral("Give your call, give your name, give the next station a turn."),
        QStringLiteral("Propagation is a mood: be patient with it."),
        QStringLiteral("Weak signals count too: ask again before you log them."),
        QStringLiteral("Seventy-three until next Tuesday night."),
    };
    // Index 1 is the first saying, so the list is read at index - 1.
    return index >= 1 && index <= Count ? sayings.at(index - 1) : QString();
}
