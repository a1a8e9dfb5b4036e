/*
 * Converts between the Precedence enum and its words using one fixed array, indexed by the enum's
 * value.
 */
#include "TrafficListing.h"

#include <array>

namespace PrecedenceText {

namespace {
const std::array<QString, 4> &words()
{
    static const std::array<QString, 4> texts = {QStringLiteral("ROUTINE"), QStringLiteral("WELFARE"),
                                                 QStringLiteral("PRIORITY"), QStringLiteral("EMERGENCY")};
    return texts;
}
} // namespace

QString word(Precedence precedence)
{
    // The enum's values 0 to 3 are the array's indexes, so the words must stay in the enum's
    // order.
    return words().at(size_t(precedence));
}

std::optional<Precedence> parse(const QString &text)
{
    const QString typed = text.trimmed().toUpper();
    if (typed.isEmpty())
        return std::nullopt;
    for (size_t i = 0; i < words().size(); ++i) {
        // A single letter matches a word's first letter. The four words start with R, W, P and E,
        // so at most one of them matches.
        if (typed == words().at(i) || (typed.size() == 1 && typed.at(0) == words().at(i).at(0)))
            return Precedence(i);
    }
    return std::nullopt;
}

} // namespace PrecedenceText
