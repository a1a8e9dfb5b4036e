#pragma once

#include <QString>

// The net's frequency and mode as people read them: "146.520 MHz FM", the frequency with
// at least three decimals and more only where it has them; empty when neither is known.
namespace RadioText {

QString frequency(qint64 hz);
QString frequencyAndMode(qint64 hz, const QString &mode);

} // namespace RadioText
