#pragma once

#include "HistoryNet.h"

#include <QJsonObject>

#include <optional>

// A net as a JSON object, for a net held on disk until the history takes it. Read back
// checked as outside input: nothing, with what was wrong, for an object this program
// would not write.
namespace HistoryNetJson {

QJsonObject toJson(const HistoryNet &net);
std::optional<HistoryNet> fromJson(const QJsonObject &object, QString *wrong);

} // namespace HistoryNetJson
