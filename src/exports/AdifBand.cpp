/*
 * Names the band a frequency in hertz falls in, by scanning a fixed table in order. Each band is
 * an inclusive range, lowest first and none overlapping, so at most one band matches.
 */
#include "AdifBand.h"

#include <array>

namespace AdifBand {

namespace {

struct Band
{
    const char *name;
    qint64 lowestHz;
    qint64 highestHz;
};

// kHz and MHz scale the table's limits to hertz. The 2190m limits are written in hertz because
// they are not whole kilohertz.
constexpr qint64 kHz = 1000;
constexpr qint64 MHz = 1000 * kHz;

// The band table of ADIF 3.1.0, lowest first.
constexpr std::array<Band, 30> bands{{
    {"2190m", 135700, 137800},
    {"630m", 472 * kHz, 479 * kHz},
    {"560m", 501 * kHz, 504 * kHz},
    {"160m", 1800 * kHz, 2000 * kHz},
    {"80m", 3500 * kHz, 4000 * kHz},
    {"60m", 5060 * kHz, 5450 * kHz},
    {"40m", 7000 * kHz, 7300 * kHz},
    {"30m", 10100 * kHz, 10150 * kHz},
    {"20m", 14000 * kHz, 14350 * kHz},
    {"17m", 18068 * kHz, 18168 * kHz},
    {"15m", 21000 * kHz, 21450 * kHz},
    {"12m", 24890 * kHz, 24990 * kHz},
    {"10m", 28 * MHz, 29700 * kHz},
    {"6m", 50 * MHz, 54 * MHz},
    {"4m", 70 * MHz, 71 * MHz},
    {"2m", 144 * MHz, 148 * MHz},
    {"1.25m", 222 * MHz, 225 * MHz},
    {"70cm", 420 * MHz, 450 * MHz},
    {"33cm", 902 * MHz, 928 * MHz},
    {"23cm", 1240 * MHz, 1300 * MHz},
    {"13cm", 2300 * MHz, 2450 * MHz},
    {"9cm", 3300 * MHz, 3500 * MHz},
    {"6cm", 5650 * MHz, 5925 * MHz},
    {"3cm", 10000 * MHz, 10500 * MHz},
    {"1.25cm", 24000 * MHz, 24250 * MHz},
    {"6mm", 47000 * MHz, 47200 * MHz},
    {"4mm", 75500 * MHz, 81000 * MHz},
    {"2.5mm", 119980 * MHz, 120020 * MHz},
    {"2mm", 142000 * MHz, 149000 * MHz},
    {"1mm", 241000 * MHz, 250000 * MHz},
}};

} // namespace

QString of(qint64 hz)
{
    for (const Band &band : bands) {
        // Both limits count: 14,000,000 Hz and 14,350,000 Hz are both "20m". 14,350,001 Hz matches
        // no band and gets an empty string, as does any frequency between bands or outside the
        // table.
        if (hz >= band.lowestHz && hz <= band.highestHz)
            return QString::fromLatin1(band.name);
    }
    return QString();
}

} // namespace AdifBand
