#pragma once

#include "ExpectedStation.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// The stations expected tonight that have not been heard yet, in the order given (most
// often heard first). A station leaves when a line of its call is listed and comes back
// when the last such line is taken out; calls not expected change nothing. Each change
// is a hash look-up and says which line of the remaining list moved, so a window can
// follow without rebuilding.
class RollCall : public QObject
{
    Q_OBJECT

public:
    explicit RollCall(QObject *parent = nullptr);

    // Starts over with every station expected and none heard; the caller then reports the
    // stations already listed. A call given twice is kept at its first place.
    void reset(const ExpectedStations &expected);
    void stationHeard(const QString &call);
    void stationRemoved(const QString &call);

    ExpectedStations remaining() const;
    int remainingCount() const { return remainingCount_; }
    int expectedCount() const { return int(expected_.size()); }

signals:
    // The station at `row` of the remaining list was heard.
    void lineRemoved(int row);
    // A station came back to the remaining list, at `row`.
    void lineInserted(int row, const ExpectedStation &station);
    // The whole list was replaced.
    void listReplaced();
    // After each of the above.
    void changed();

private:
    int rowOf(int index) const;

    ExpectedStations expected_;
    QHash<QString, int> indexOf_;
    // Per expected station, how many lines of the stations list carry its call.
    QList<int> listedLines_;
    int remainingCount_ = 0;
};
