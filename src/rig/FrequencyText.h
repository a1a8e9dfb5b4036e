#pragma once

#include <QString>

#include <optional>

// Frequencies as the operator types and reads them. A unit may follow the number (Hz,
// kHz, MHz, GHz, in any case). Without one, a number with a decimal point is in MHz
// ("3.940"); a whole number is in MHz below 1000 ("146"), in kHz below a million ("3940")
// and in Hz from there on ("3940000"). Empty text is a frequency not known (0).
class FrequencyText
{
public:
    static constexpr qint64 HighestHz = 7'500'000'000'000;   // the top of ADIF's band table

    // The frequency in Hz, rounded to the Hz; nothing for text that is no frequency, and
    // then `problem` says why, naming the field.
    static std::optional<qint64> parse(const QString &text, QString *problem = nullptr);
    // "3.940 MHz": MHz with three decimals, or more when the Hz need them; empty for 0.
    static QString format(qint64 hz);
};
