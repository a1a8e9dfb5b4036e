#pragma once

#include "flags/ClubFlags.h"
#include "flags/StationFlags.h"

#include <QList>
#include <QStringList>

// A station's flags in words, in the flags' own order: "mobile", "short time",
// "relayed via W1XYZ", "has traffic", then the club's letters by the meanings the net
// was saved with ("EOC staff"); a club letter the net has no meaning for is "flag X".
namespace FlagWords {

QStringList of(const StationFlags &flags, const QList<FlagMeaning> &clubFlags);
QString meaningOf(QChar code, const QList<FlagMeaning> &clubFlags);

} // namespace FlagWords
