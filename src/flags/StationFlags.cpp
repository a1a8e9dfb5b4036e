/*
 * Keeps a station's set flag letters in one string, always sorted by rank, and the relay call
 * beside it, so equal sets give equal text and compare equal. The relay letter is added and
 * removed only by setRelay, together with the call. fromText and fromParts rebuild a value through
 * set and setRelay. They store it only when the result reproduces the given codes exactly.
 */
#include "StationFlags.h"

#include <algorithm>

int StationFlags::rank(QChar code)
{
    const int standard = int(standardCodes().indexOf(code));
    // "MSRT" positions rank 0 to 3; any other letter ranks 4 plus its code point, so club letters
    // follow in alphabetical order ('A' ranks 69).
    return standard >= 0 ? standard : 4 + code.unicode();
}

void StationFlags::set(QChar code, bool on)
{
    // Relay is refused here so the letter can never be set without its call; an unchanged flag
    // returns before the sort.
    if (!isFlagLetter(code) || code == Relay || has(code) == on)
        return;
    if (on) {
        codes_.append(code);
        std::sort(codes_.begin(), codes_.end(), [](QChar a, QChar b) { return rank(a) < rank(b); });
    } else {
        codes_.remove(code);
    }
}

void StationFlags::setRelay(const QString &call)
{
    const bool on = !call.isEmpty();
    relayCall_ = call;
    if (has(Relay) != on) {
        if (on) {
            codes_.append(Relay);
            std::sort(codes_.begin(), codes_.end(), [](QChar a, QChar b) { return rank(a) < rank(b); });
        } else {
            codes_.remove(Relay);
        }
    }
}

QString StationFlags::toText() const
{
    return relayCall_.isEmpty() ? codes_ : codes_ + u' ' + relayCall_;
}

bool StationFlags::fromText(const QString &text, StationFlags *flags)
{
    const qsizetype space = text.indexOf(u' ');
    if (space < 0)
        return fromParts(text, {}, flags);
    return fromParts(text.left(space), text.mid(space + 1), flags);
}

bool StationFlags::fromParts(const QString &codes, const QString &relayCall, StationFlags *flags)
{
    StationFlags read;
    for (QChar code : codes) {
        // A repeated or non-letter code fails at once, before anything is written to *flags.
        if (!isFlagLetter(code) || read.has(code))
            return false;
        if (code != Relay)
            read.set(code, true);
    }
    const bool relayed = codes.contains(Relay);
    // Refuses R without a call, a call without R, and a call with a space, which fromText would
    // split differently.
    if (relayed == relayCall.isEmpty() || relayCall.contains(u' '))
        return false;
    read.setRelay(relayCall);
    // Codes out of order are not what toText makes.
    if (read.codes_ != codes)
        return false;
    *flags = read;
    // *flags is assigned only on this path, so every refusal leaves the caller's value as it was.
    return true;
}
