#pragma once

#include <QDateTime>
#include <QString>

// A shared net as the server lists it: its id and short name, when and by which station
// it was opened, and which station holds net control now.
class SharedNetInfo
{
public:
    qint64 id = 0;
    QString name;
    QDateTime openedAt;
    QString openedBy;
    QString netControl;

    bool operator==(const SharedNetInfo &) const = default;
};
