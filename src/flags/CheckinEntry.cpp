/*
 * Splits a typed check-in into its call and flags. It upper-cases the text, finds where the flags
 * start, and takes everything before that, minus spaces and tabs, as the call. It then reads slash
 * words one at a time and sets one flag per letter; R takes a relaying call. The first problem
 * found stops the reading and is stored in problem, while the call and any flags already set are
 * kept.
 */
#include "CheckinEntry.h"

#include <QStringList>

namespace {

// The longest relaying call that isRelayCall accepts, in characters.
constexpr int MaxRelayCall = 10;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The next run of characters up to a space or a slash, from `at` on.
QString wordAt(const QString &text, qsizetype *at)
{
    // Moves *at to the space, slash or end that stops the word, so the caller carries on from
    // there.
    const qsizetype start = *at;
    while (*at < text.size() && !isSpace(text.at(*at)) && text.at(*at) != u'/')
        ++*at;
    return text.mid(start, *at - start);
}

// Flags begin at the first slash that opens a word; a slash inside the call word
// (K5A/B, W1AW/4, KH6/K5ABC) belongs to the call.
qsizetype flagsStart(const QString &text)
{
    // A slash opens the flags only at the start of the text or right after a space or tab. In
    // "K5A/B /M" that is index 6, not 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'/' && (i == 0 || isSpace(text.at(i - 1))))
            return i;
    }
    return -1;
}

void skipSpaces(const QString &text, qsizetype *at)
{
    while (*at < text.size() && isSpace(text.at(*at)))
        ++*at;
}

} // namespace

bool CheckinEntry::isRelayCall(const QString &call)
{
    // Only A to Z and 0 to 9 are allowed, so the caller must upper-case first. "W1XYZ" passes, but
    // "WXYZ" (no digit) and "W1-XY" fail.
    if (call.isEmpty() || call.size() > MaxRelayCall)
        return false;
    bool letter = false;
    bool digit = false;
    for (QChar c : call) {
        if (c >= u'A' && c <= u'Z')
            letter = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    return letter && digit;
}

CheckinEntry CheckinEntry::parse(const QString &typed, const ClubFlags &club)
{
    CheckinEntry entry;
    // Upper-casing here means lower-case flags and relay calls match the upper-case codes and pass
    // isRelayCall.
    const QString text = typed.toUpper();
    const qsizetype slash = flagsStart(text);
    // Spaces and tabs are dropped from the call, so "k5 abc /m" gives the call "K5ABC".
    QString call = slash < 0 ? text : text.left(slash);
    call.remove(u' ');
    call.remove(u'\t');
    entry.call = call;
    if (slash < 0)
        return entry;

    // Each pass skips spaces, requires a slash, then reads a word of flag letters. A second slash
    // in a row ("//") gives an empty word and so an error.
    qsizetype at = slash;
    while (at < text.size()) {
        skipSpaces(text, &at);
        if (at >= text.size())
            break;
        if (text.at(at) != u'/') {
            entry.problem = QStringLiteral("WHAT IS %1? FLAGS FOLLOW A SLASH: /M /S /T /R CALL").arg(wordAt(text, &at));
            return entry;
        }
        ++at;
        const QString letters = wordAt(text, &at);
        if (letters.isEmpty()) {
            entry.problem = QStringLiteral("A SLASH WITHOUT A FLAG");
            return entry;
        }
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QChar code = letters.at(i);
            // R ends the word. Any letters after it ("/MRW1XYZ") are the relay call; if there are
            // none, the next word is used. The loop then goes on to later slash words, so "K5ABC
            // /MR W1XYZ /T" also reads T.
            if (code == StationFlags::Relay) {
                // The relaying call is the rest of this word, or else the next word.
                QString relay = letters.mid(i + 1);
                if (relay.isEmpty()) {
                    skipSpaces(text, &at);
                    relay = wordAt(text, &at);
                }
                if (!isRelayCall(relay)) {
                    entry.problem = relay.isEmpty() ? QStringLiteral("RELAY NEEDS THE RELAYING STATION'S CALL: /R W1XYZ")
                                                    : QStringLiteral("%1 IS NO CALL TO RELAY THROUGH").arg(relay);
                    return entry;
                }
                entry.flags.setRelay(relay);
                break;
            }
            // Any letter other than R must be one the club knows. The first unknown letter stops
            // the parse, and the letters before it stay set.
            if (!club.knows(code)) {
                entry.problem = QStringLiteral("UNKNOWN FLAG /%1").arg(code);
                return entry;
            }
            entry.flags.set(code, true);
        }
    }
    return entry;
}
