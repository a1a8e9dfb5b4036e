#include "CallSign.h"

namespace {

constexpr int Backspace = 8;

bool isDigitAt(const QString &text, qsizetype index)
{
    return index < text.size() && text.at(index) >= u'0' && text.at(index) <= u'9';
}

bool isAsciiLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool isValidCall(const QString &call)
{
    const qsizetype length = call.size();
    if (length > 6)
        return false;
    // QChar's own tests take letters and digits of every script (É, Ω, an Arabic-Indic
    // digit); a call has none of them.
    for (QChar c : call) {
        if (c.unicode() > 0x7F)
            return false;
    }
    if (length == 6 && isDigitAt(call, 1))
        return false;

    // Positions count from 1; 0 means the digit does not occur. Exactly one distinct digit
    // may occur, first found in position 2 or 3, and never as the last character.
    int positionSum = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const qsizetype position = call.indexOf(QChar(d)) + 1;
        if (position + 1 > length)
            return false;
        positionSum += int(position);
    }
    if (positionSum != 2 && positionSum != 3)
        return false;

    const QChar first = call.at(0);
    if (first != u'A' && first != u'K' && first != u'N' && first != u'W')
        return false;
    return isDigitAt(call, 1) || isDigitAt(call, 2);
}

int callKeyFilter(int keyAscii)
{
    if (keyAscii == Backspace || keyAscii == ' ' || isAsciiLetter(keyAscii) || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    return 0;
}

int nameKeyFilter(int keyAscii)
{
    if (keyAscii == Backspace || keyAscii == ' ' || isAsciiLetter(keyAscii))
        return keyAscii;
    return 0;
}
