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

// A moment as ISO 8601 text with its offset; NULL when not known.
inline QVariant moment(const QDateTime &value)
{
    return value.isValid() ? QVariant(HistoryNet::isoText(value)) : QVariant(QMetaType::fromType<QString>());
}

inline QDateTime momentOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

} // namespace HistoryValues
