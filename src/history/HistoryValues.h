#pragma once

#include "HistoryNet.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// How the history's columns hold text and moments, the same for every table.
namespace HistoryValues {

// Qt binds a null QString as NULL: the NOT NULL text columns get empty text instead.
inline QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// A moment as the history stores every moment: ISO 8601 in UTC to the second, ending in
// 'Z' (2026-12-11T01:00:00Z), whatever the zone of the station that wrote it; one form
// for every column, so that text ordering is time ordering. NULL when not known.
inline QVariant moment(const QDateTime &value)
{
    return value.isValid() ? QVariant(value.toUTC().toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
}

// A stored moment, in this station's local time. Also reads what earlier versions wrote:
// local time with its offset (2026-12-10T19:00:00-06:00), with milliseconds, and local
// time with no offset at all.
inline QDateTime momentOf(const QVariant &value)
{
    const QDateTime moment = QDateTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
    return moment.isValid() ? moment.toLocalTime() : QDateTime();
}

} // namespace HistoryValues
