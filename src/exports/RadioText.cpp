/*
 * Turns hertz into MHz text; for example, 146520000 gives "520000", the trailing zeros are cut
 * back to three decimals, and the result is "146.520 MHz".
 */
#include "RadioText.h"

namespace RadioText {

QString frequency(qint64 hz)
{
    if (hz <= 0)
        return QString();
    QString decimals = QStringLiteral("%1").arg(hz % 1000000, 6, 10, QLatin1Char('0'));
    while (decimals.size() > 3 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return QStringLiteral("%1.%2 MHz").arg(hz / 1000000).arg(decimals);
}

QString frequencyAndMode(qint64 hz, const QString &mode)
{
    return (frequency(hz) + u' ' + mode.trimmed()).trimmed();
}

} // namespace RadioText
