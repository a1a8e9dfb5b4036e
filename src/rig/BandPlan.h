#pragma once

#include <QString>

// The amateur bands of the ADIF band table (ADIF 3.1.4), limits included.
class BandPlan
{
public:
    // The ADIF band name ("160m", "2m", "70cm"...), or empty outside every band.
    static QString bandOf(qint64 hz);
};
