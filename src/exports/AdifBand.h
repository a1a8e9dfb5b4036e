#pragma once

#include <QString>

// The ADIF 3.1.0 band a frequency lies in ("40m", "2m", "70cm"), edges included; empty
// for a frequency outside every band.
namespace AdifBand {

QString of(qint64 hz);

} // namespace AdifBand
