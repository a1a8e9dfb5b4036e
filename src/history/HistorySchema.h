#pragma once

#include <QString>
#include <QStringList>

// The history's tables, as numbered steps: step N brings a database from version N-1 to
// N. A database is never changed but by these steps, in order, each in one transaction;
// one whose version is past the last step was written by a later program and is refused.
// The same tables serve SQLite and PostgreSQL; only the kinds of the row ids and of wide
// numbers differ.
namespace HistorySchema {

enum class Dialect { SQLite, PostgreSQL };

inline constexpr int LatestVersion = 2;

// The statements of step `version` (1..LatestVersion) for the dialect.
QStringList step(int version, Dialect dialect);

} // namespace HistorySchema
