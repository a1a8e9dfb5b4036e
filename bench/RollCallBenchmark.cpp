// Times one check-in's update of the roll call in a large net: 100 stations expected and
// 400 listed, alone and with the roll call window following it.
#include "history/RollCall.h"
#include "history/RollCallWindow.h"

#include <benchmark/benchmark.h>

namespace {

QString expectedCall(int i)
{
    return QStringLiteral("W7%1%2").arg(QChar(u'A' + i / 26)).arg(QChar(u'A' + i % 26));
}

ExpectedStations hundredExpected()
{
    ExpectedStations stations;
    for (int i = 0; i < 100; ++i)
        stations.append({expectedCall(i), QStringLiteral("NAME %1").arg(i), 100 - i, 100});
    return stations;
}

// A new net: the 300 listed stations not expected are heard first; the expected ones
// are then heard one a round, and after the last the net starts over (not timed).
class BenchRollCall
{
public:
    void startNet(benchmark::State &state)
    {
        state.PauseTiming();
        rollCall.reset(hundredExpected());
        for (int i = 0; i < 300; ++i)
            rollCall.stationHeard(QStringLiteral("K9%1").arg(i));
        next = 0;
        state.ResumeTiming();
    }

    void hearNext(benchmark::State &state)
    {
        if (next == 100)
            startNet(state);
        rollCall.stationHeard(calls[next++]);
    }

    RollCall rollCall;
    QStringList calls = [] {
        QStringList all;
        for (int i = 0; i < 100; ++i)
            all.append(expectedCall(i));
        return all;
    }();
    int next = 100;
};

void RollCallHeard(benchmark::State &state)
{
    BenchRollCall net;
    for (auto _ : state)
        net.hearNext(state);
}
BENCHMARK(RollCallHeard)->Unit(benchmark::kMicrosecond);

void RollCallHeardWithWindow(benchmark::State &state)
{
    BenchRollCall net;
    RollCallWindow window(net.rollCall);
    for (auto _ : state)
        net.hearNext(state);
}
BENCHMARK(RollCallHeardWithWindow)->Unit(benchmark::kMicrosecond);

} // namespace
