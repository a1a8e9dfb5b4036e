/*
 * Names the ADIF amateur band that holds a frequency in Hz, using a fixed table of inclusive
 * limits. The table is kept in rising order with no overlaps, which lets bandOf stop at the first
 * band whose bottom lies above the frequency.
 */
#include "BandPlan.h"

#include <array>

namespace {

struct Band
{
    const char *name;
    qint64 lowestHz;
    qint64 highestHz;
};

constexpr qint64 kHz = 1000;
constexpr qint64 MHz = 1000 * kHz;
constexpr qint64 GHz = 1000 * MHz;

// In rising order and apart from one another; 5m starts 1 Hz above 6m's top, as ADIF has it.
constexpr std::array bands = {
    Band{"2190m", 135700, 137800},
    Band{"630m", 472 * kHz, 479 * kHz},
    Band{"560m", 501 * kHz, 504 * kHz},
    Band{"160m", 1800 * kHz, 2000 * kHz},
    Band{"80m", 3500 * kHz, 4000 * kHz},
    Band{"60m", 5060 * kHz, 5450 * kHz},
    Band{"40m", 7000 * kHz, 7300 * kHz},
    Band{"30m", 10100 * kHz, 10150 * kHz},
    Band{"20m", 14000 * kHz, 14350 * kHz},
    Band{"17m", 18068 * kHz, 18168 * kHz},
    Band{"15m", 21000 * kHz, 21450 * kHz},
    Band{"12m", 24890 * kHz, 24990 * kHz},
    Band{"10m", 28000 * kHz, 29700 * kHz},
    Band{"8m", 40 * MHz, 45 * MHz},
    Band{"6m", 50 * MHz, 54 * MHz},
    Band{"5m", 54 * MHz + 1, 69900 * kHz},
    Band{"4m", 70 * MHz, 71 * MHz},
    Band{"2m", 144 * MHz, 148 * MHz},
    Band{"1.25m", 222 * MHz, 225 * MHz},
    Band{"70cm", 420 * MHz, 450 * MHz},
    Band{"33cm", 902 * MHz, 928 * MHz},
    Band{"23cm", 1240 * MHz, 1300 * MHz},
    Band{"13cm", 2300 * MHz, 2450 * MHz},
    Band{"9cm", 3300 * MHz, 3500 * MHz},
    Band{"6cm", 5650 * MHz, 5925 * MHz},
    Band{"3cm", 10 * GHz, 10500 * MHz},
    Band{"1.25cm", 24 * GHz, 24250 * MHz},
    Band{"6mm", 47 * GHz, 47200 * MHz},
    Band{"4mm", 75500 * MHz, 81 * GHz},
    Band{"2.5mm", 119980 * MHz, 123 * GHz},
    Band{"2mm", 134 * GHz, 149 * GHz},
    Band{"1mm", 241 * GHz, 250 * GHz},
    Band{"submm", 300 * GHz, 7500 * GHz},
};

} // namespace

QString BandPlan::bandOf(qint64 hz)
{
    // Walks the table upward. A frequency below the current band's bottom lies in a gap, or below
    // 2190m, so the search ends there empty. Otherwise the first band whose top is not below it
    // holds it: 146520000 Hz passes 4m and lands in "2m", while 100 MHz meets 2m's bottom first
    // and gets nothing.
    for (const Band &band : bands) {
        if (hz < band.lowestHz)
            return {};
        if (hz <= band.highestHz)
            return QString::fromLatin1(band.name);
    }
    // Only a frequency above submm's top runs through the whole table, and it too gets empty text.
    return {};
}
