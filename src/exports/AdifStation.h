#pragma once

#include <QString>

// Who an ADIF export is logged for and by what: the station's call (net control's),
// the operator's call, and the program's name and version for the header.
struct AdifStation
{
    QString stationCall;
    QString operatorCall;
    QString programName = QStringLiteral("Kestrelo Net");
    QString programVersion;
};
