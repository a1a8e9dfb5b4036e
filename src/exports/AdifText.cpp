/*
 * Folds any text to printable ASCII on one line. It applies NFKD decomposition first, then makes
 * one decision per code point: a fixed table for Latin letters that decomposition leaves whole,
 * and "?" for anything else.
 */
#include "AdifText.h"

#include <QHash>

namespace AdifText {

namespace {

QString spelledOut(char32_t letter)
{
    static const QHash<char32_t, QString> letters{
        {U'ß', QStringLiteral("ss")}, {U'ẞ', QStringLiteral("SS")}, {U'æ', QStringLiteral("ae")},
        {U'Æ', QStringLiteral("AE")}, {U'œ', QStringLiteral("oe")}, {U'Œ', QStringLiteral("OE")},
        {U'ø', QStringLiteral("o")},  {U'Ø', QStringLiteral("O")},  {U'đ', QStringLiteral("d")},
        {U'Đ', QStringLiteral("D")},  {U'ð', QStringLiteral("d")},  {U'Ð', QStringLiteral("D")},
        {U'ł', QStringLiteral("l")},  {U'Ł', QStringLiteral("L")},  {U'þ', QStringLiteral("th")},
        {U'Þ', QStringLiteral("TH")}, {U'ı', QStringLiteral("i")},  {U'ħ', QStringLiteral("h")},
        {U'Ħ', QStringLiteral("H")},
    };
    // Each letter outside the table gives one "?", so a Cyrillic name keeps its length.
    return letters.value(letter, QStringLiteral("?"));
}

} // namespace

QString ascii(const QString &text)
{
    // Compatibility decomposition splits "é" into "e" and its accent, and "ﬁ" into "fi".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        // "José" decomposes to "Jose" plus a combining accent, which the nonspacing-mark branch
        // drops. In "Straße", ß has no decomposition, so the table spells it "ss", giving
        // "Strasse".
        if (c >= 0x20 && c < 0x7f)
            out += QChar(char16_t(c));
        else if (c < 0x20 || c == 0x7f || QChar::isSpace(c))
            out += u' ';
        else if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        else if (c >= 0x80 && c < 0xa0)
            out += u' ';   // C1 controls
        else
            out += spelledOut(c);
    }
    // simplified() merges the spaces put in for controls and line breaks, and trims both ends.
    return out.simplified();
}

} // namespace AdifText
