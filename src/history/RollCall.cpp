/*
 * Tracks which expected stations are still unheard. reset() fixes the list, keyed by callKey, and
 * stationHeard and stationRemoved keep a per-station count of listed lines. A station leaves the
 * remaining list when its count goes from 0 to 1 and returns when the count falls back to 0.
 * rowOf() turns its index into its row among the remaining stations for the signals.
 */
#include "RollCall.h"

#include "CallKey.h"

RollCall::RollCall(QObject *parent)
    : QObject(parent)
{
}

void RollCall::reset(const ExpectedStations &expected)
{
    expected_.clear();
    indexOf_.clear();
    for (ExpectedStation station : expected) {
        station.call = callKey(station.call);
        // Empty and repeated keys are dropped, so indexOf_ and expected_ hold each call once, at
        // its first place.
        if (station.call.isEmpty() || indexOf_.contains(station.call))
            continue;
        indexOf_.insert(station.call, int(expected_.size()));
        expected_.append(station);
    }
    listedLines_ = QList<int>(expected_.size(), 0);
    remainingCount_ = int(expected_.size());
    emit listReplaced();
    emit changed();
}

void RollCall::stationHeard(const QString &call)
{
    const auto found = indexOf_.constFind(callKey(call));
    if (found == indexOf_.cend())
        return;
    const int index = found.value();
    // Only the first listed line of a call removes it; any later listing only raises the count.
    if (listedLines_[index]++ > 0)
        return;
    --remainingCount_;
    emit lineRemoved(rowOf(index));
    emit changed();
}

void RollCall::stationRemoved(const QString &call)
{
    const auto found = indexOf_.constFind(callKey(call));
    if (found == indexOf_.cend())
        return;
    const int index = found.value();
    // A line listed before the roll call began was never counted.
    if (listedLines_[index] == 0 || --listedLines_[index] > 0)
        return;
    ++remainingCount_;
    // The count is back at 0 here, and rowOf looks only at stations before this one, so the row is
    // where the station goes back in.
    emit lineInserted(rowOf(index), expected_[index]);
    emit changed();
}

ExpectedStations RollCall::remaining() const
{
    ExpectedStations stations;
    stations.reserve(remainingCount_);
    for (int i = 0; i < expected_.size(); ++i) {
        if (listedLines_[i] == 0)
            stations.append(expected_[i]);
    }
    return stations;
}

int RollCall::rowOf(int index) const
{
    // A hundred flags at most: counting them is cheaper than keeping an index up to date.
    int row = 0;
    for (int i = 0; i < index; ++i) {
        // For example, with counts 0, 2, 0, 1, index 3 is at row 2: two unheard stations come
        // before it.
        if (listedLines_[i] == 0)
            ++row;
    }
    return row;
}
