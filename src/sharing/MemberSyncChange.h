#pragma once

#include "roster/MemberRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A change of one member as a shared net passes it to the other stations: the member
// before and after it at the station that made it. A blank `before` is an add, a blank
// `after` a delete; a different call is a change of call. Read back from the server, it
// is refused unless both sides could stand in a member file.
class MemberSyncChange
{
public:
    MemberRecord before;
    MemberRecord after;

    QByteArray encode() const;
    // Nothing, with the reason in `problem`, for bytes that are no such change.
    static std::optional<MemberSyncChange> decode(const QByteArray &body, QString *problem);

    bool isAdd() const { return before.call.isEmpty(); }
    bool isDelete() const { return after.call.isEmpty(); }
};
