/*
 * Reads typed frequencies into whole Hz and writes Hz back as MHz text. Parsing matches digits, an
 * optional point and fraction, and an optional unit, then picks a power of ten from the unit or
 * the number's size. It shifts the decimal point by joining digit strings instead of using
 * floating point, and rounds on the first dropped digit.
 */
#include "FrequencyText.h"

#include <QRegularExpression>

namespace {

const QString hint = QStringLiteral("give it in MHz (3.940), kHz (3940 kHz) or Hz (3940000)");

// Fills problem only when one is given and always returns nothing, so a caller can return its
// result directly.
std::optional<qint64> refuse(QString *problem, const QString &text, const QString &why)
{
    if (problem)
        *problem = QStringLiteral("The frequency \"%1\" %2.").arg(text.trimmed(), why);
    return std::nullopt;
}

// Powers of ten from the unit, or from the number's size when it has none.
int exponentOf(const QString &unit, const QString &whole, bool hasPoint)
{
    const QString lower = unit.toLower();
    if (lower == QLatin1String("ghz"))
        return 9;
    if (lower == QLatin1String("mhz"))
        return 6;
    if (lower == QLatin1String("khz"))
        return 3;
    if (lower == QLatin1String("hz"))
        return 0;
    // Without a unit: "3.940" has a point, so MHz; "146" has three digits, so MHz; "3940" is read
    // as kHz and "3940000" as Hz. Leading zeros are stripped before this call, so "0146" counts as
    // three digits.
    if (hasPoint || whole.size() <= 3)
        return 6;
    return whole.size() <= 6 ? 3 : 0;
}

} // namespace

std::optional<qint64> FrequencyText::parse(const QString &text, QString *problem)
{
    if (problem)
        problem->clear();
    if (text.trimmed().isEmpty())
        return 0;
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]*)(\\.([0-9]*))?\\s*([kmg]?hz)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    // Text such as "." or "MHz" on its own fits the pattern but holds no digit, so it is refused
    // with text that does not fit.
    if (!match.hasMatch() || match.captured(1).size() + match.captured(3).size() == 0)
        return refuse(problem, text, QStringLiteral("cannot be read: ") + hint);

    QString whole = match.captured(1);
    whole.remove(QRegularExpression(QStringLiteral("^0+")));
    const QString fraction = match.captured(3);
    const int exponent = exponentOf(match.captured(4), whole, match.hasCaptured(2));
    // Exact decimal shifting: 146.520 MHz must be 146520000 Hz, not a hair below.
    QString hzDigits = whole + fraction.left(exponent).leftJustified(exponent, QLatin1Char('0'));
    hzDigits.remove(QRegularExpression(QStringLiteral("^0+")));
    // A string of thirteen digits can already exceed HighestHz, so longer strings are refused
    // before toLongLong could overflow.
    if (hzDigits.size() > 13)
        return refuse(problem, text, QStringLiteral("lies above every amateur band"));
    qint64 hz = hzDigits.isEmpty() ? 0 : hzDigits.toLongLong();
    // Rounds half up on the first digit past the Hz: "3.9405005" MHz keeps 3940500, and the next
    // digit, 5, makes it 3940501 Hz.
    if (fraction.size() > exponent && fraction.at(exponent) >= QLatin1Char('5'))
        ++hz;
    // "0" or "0.0000001" MHz comes to 0 and is refused, because empty text is the only way to say
    // a frequency is not known.
    if (hz == 0)
        return refuse(problem, text, QStringLiteral("is no frequency: leave the field empty when it is not known"));
    if (hz > HighestHz)
        return refuse(problem, text, QStringLiteral("lies above every amateur band"));
    return hz;
}

QString FrequencyText::format(qint64 hz)
{
    if (hz <= 0)
        return {};
    // The Hz below one MHz, padded to six digits and trimmed of trailing zeros down to three:
    // 3940000 gives "940" and so "3.940 MHz", while 146520125 gives "146.520125 MHz".
    QString decimals = QStringLiteral("%1").arg(hz % 1'000'000, 6, 10, QLatin1Char('0'));
    while (decimals.size() > 3 && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return QStringLiteral("%1.%2 MHz").arg(hz / 1'000'000).arg(decimals);
}
