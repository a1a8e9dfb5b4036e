// Times a net shared through a PostgreSQL server on this machine (the tests' own, started
// here): from Enter at one station's check-in box until the line shows in the other
// station's stations list, with two main windows in this one process, each with its own
// home, journal and connections, as two programs on one machine would; the same from
// link to link with ten stations, on loopback and over a slow network; how soon ten
// stations agree again after one link was frozen for 30 s; and the check-in box's Enter
// while the shared net's server does not answer.
#include "FaultProxy.h"
#include "ModalDialog.h"
#include "PostgresServer.h"
#include "SharedNetSimulation.h"
#include "TestHome.h"
#include "app/MainWindow.h"
#include "app/NetSharingParts.h"
#include "checkin/CheckinDesk.h"
#include "checkin/StationsPanel.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "sharing/JoinNetDialog.h"
#include "sharing/ShareNetDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Members = 120;

QString memberCall(int i)
{
    return QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260));
}

class BenchStation
{
public:
    explicit BenchStation(const HistoryLocation &location) : history(location)
    {
        QList<QStringList> records;
        for (int i = 0; i < Members; ++i)
            records.append({memberCall(i), QStringLiteral("NAME %1").arg(i), QStringLiteral("SOMEWHERE")});
        records.append({QStringLiteral("**EOF*")});
        home.writeMembers(records);
        AppServices services = home.services();
        services.history = &history;
        window = std::make_unique<MainWindow>(services);
        window->load();
        callBox = window->findChild<QLineEdit *>(QStringLiteral("TxtChkin"));
        stations = window->findChild<StationsPanel *>();
    }

    TestHome home;
    HistoryService history;
    std::unique_ptr<MainWindow> window;
    QLineEdit *callBox = nullptr;
    StationsPanel *stations = nullptr;
};

// Spins the event loop until `done` or the time runs out.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

PostgresServer *server()
{
    static PostgresServer *running = [] {
        auto *made = new PostgresServer;   // stopped at the end of the process
        return made->start() ? made : nullptr;
    }();
    return running;
}

void SharedNetEnterToOtherStation(benchmark::State &state)
{
    PostgresServer *pg = server();
    static int made = 0;
    const QString database = QStringLiteral("bench_shared_%1").arg(++made);
    if (!pg || !pg->createDatabase(database)) {
        state.SkipWithError("no PostgreSQL server could be started");
        return;
    }
    const HistoryLocation location = pg->location(database);

    BenchStation a(location);
    bool opened = false;
    QObject::connect(&a.window->sharing(), &NetSharingParts::joined, [&opened] { opened = true; });
    whenShown<ShareNetDialog>([](ShareNetDialog &dialog) { dialog.accept(); });
    a.window->sharing().share();
    if (!waitFor([&opened] { return opened; }, 10000)) {
        state.SkipWithError("the net could not be shared");
        return;
    }
    BenchStation b(location);
    // Enter joins the most recent net.
    answerOnceShown<JoinNetDialog>([](JoinNetDialog &dialog) { dialog.accept(); });
    b.window->sharing().join();
    if (!waitFor([&] { return b.window->sharing().isShared() && b.stations->lineCount() == a.stations->lineCount(); },
                 10000)) {
        state.SkipWithError("the second station did not join");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        const int before = b.stations->lineCount();
        a.callBox->setText(memberCall(next++ % Members));
        a.window->checkinDesk().enterCall();
        if (!waitFor([&] { return b.stations->lineCount() > before; }, 5000)) {
            state.SkipWithError("the entry did not reach the other station");
            return;
        }
    }
}
BENCHMARK(SharedNetEnterToOtherStation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Members - 10);

// The test run's one short pass: a few samples, a short freeze.
bool isSmokeRun()
{
    return qEnvironmentVariableIsSet("KESTRELO_BENCH_SMOKE");
}

// Ten stations, each with its own link through its own proxy, on a fresh net.
std::unique_ptr<SharedNetSimulation> tenStations(benchmark::State &state, SharedNetSimulation::Size size = {})
{
    PostgresServer *pg = server();
    static int made = 0;
    const QString database = QStringLiteral("bench_ten_%1").arg(++made);
    if (!pg || !pg->createDatabase(database)) {
        state.SkipWithError("no PostgreSQL server could be started");
        return nullptr;
    }
    auto simulation = std::make_unique<SharedNetSimulation>(*pg, database, size);
    if (const QString failed = simulation->open(); !failed.isEmpty()) {
        state.SkipWithError(qPrintable(failed));
        return nullptr;
    }
    return simulation;
}

bool hasLine(const JournalNet &net, const QString &call)
{
    return std::any_of(net.stations.begin(), net.stations.end(), [&](const JournalStation &s) { return s.call == call; });
}

// Runs the event loop until `to` shows a line of `call`; its time in ms, or -1 past the limit.
double msUntilShown(SimulatedStation &to, const QString &call, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    double shown = -1;
    QEventLoop loop;
    to.updated = [&](const SharedNetSession::Update &update) {
        if (shown < 0 && hasLine(update.net, call)) {
            shown = double(timer.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    };
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    if (!hasLine(to.net, call))
        loop.exec();
    to.updated = nullptr;
    return shown;
}

double percentile(std::vector<double> times, double fraction)
{
    std::sort(times.begin(), times.end());
    return times.at(std::min(times.size() - 1, std::size_t(fraction * double(times.size()))));
}

// From an entry handed to one station's link until another station's session update holds
// it, ten stations on the net; `delayMs` added each way on every link. Each run is one set
// of samples (a repetition of a few minutes would say nothing more); over the slow link
// 60 samples, so its p99 is near their worst.
void SharedNetEntryToAnotherStation(benchmark::State &state)
{
    const int delayMs = int(state.range(0));
    std::unique_ptr<SharedNetSimulation> simulation = tenStations(state);
    if (!simulation)
        return;
    auto &stations = simulation->stations;
    for (auto &station : stations)
        station->proxy.setDelay(delayMs);
    std::vector<double> times;
    std::vector<double> linkTimes;
    int next = 0;
    for (auto _ : state) {
        // Each pair of stations in turn.
        const std::size_t n = stations.size();
        const std::size_t fromIndex = std::size_t(next) % n;
        SimulatedStation &from = *stations.at(fromIndex);
        SimulatedStation &to = *stations.at((fromIndex + 1 + std::size_t(next) / n % (n - 1)) % n);
        JournalEvent checkin;
        checkin.type = JournalEvent::Checkin;
        checkin.call = QStringLiteral("W%1%2%3%4")
                           .arg(next % 10)
                           .arg(QChar(u'A' + next / 10 % 26))
                           .arg(QChar(u'A' + next / 260 % 26))
                           .arg(QChar(u'A' + next / 6760 % 26));
        ++next;
        // When the other station's link gives the event, before its session builds the net.
        double linkMs = -1;
        QElapsedTimer timer;
        const QMetaObject::Connection watch = QObject::connect(to.link.get(), &SharedNetLink::received, to.link.get(),
                                                               [&](const QList<SharedEvent> &events) {
            if (linkMs < 0 && !from.sentIds.isEmpty()
                && std::any_of(events.begin(), events.end(), [&](const SharedEvent &e) { return e.eventId == from.sentIds.last(); }))
                linkMs = double(timer.nsecsElapsed()) / 1e6;
        });
        timer.start();
        if (!from.enter(checkin)) {
            state.SkipWithError("the entry was refused");
            return;
        }
        const double ms = msUntilShown(to, checkin.call, 20000);
        QObject::disconnect(watch);
        linkTimes.push_back(linkMs);
        if (ms < 0) {
            state.SkipWithError("the entry did not reach the other station within 20 s");
            return;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    // The part of it until the other station's link had the event.
    state.counters["link_median_ms"] = percentile(linkTimes, 0.5);
    state.counters["link_p99_ms"] = percentile(linkTimes, 0.99);
}
BENCHMARK(SharedNetEntryToAnotherStation)
    ->ArgName("delay_ms")
    ->Arg(0)
    ->Iterations(isSmokeRun() ? 3 : 300)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SharedNetEntryToAnotherStation)
    ->ArgName("delay_ms")
    ->Arg(300)
    ->Iterations(isSmokeRun() ? 3 : 60)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Whether every station shows the same net and has all the server has.
bool allEqual(SharedNetSimulation &simulation)
{
    const auto &stations = simulation.stations;
    const qint64 last = stations.front()->lastSequence();
    for (const auto &station : stations) {
        if (station->session.unconfirmedCount() != 0 || station->lastSequence() != last
            || !SharedNetSimulation::differences(station->net, stations.front()->net).isEmpty())
            return false;
    }
    return true;
}

// One station's link frozen for 30 s while the others go on (an entry every 300 ms
// anywhere, the frozen station's too); timed from the link's return until every station
// shows the same net again.
void SharedNetEqualAfterFrozenLink(benchmark::State &state)
{
    SharedNetSimulation::Size size;
    size.entries = isSmokeRun() ? 3 : 100;
    size.entryGapMs = 300;
    size.entriesAtOnce = 1;
    size.faultOneIn = 0;
    size.restarts = 0;
    std::unique_ptr<SharedNetSimulation> simulation = tenStations(state, size);
    if (!simulation)
        return;
    SimulatedStation &frozen = *simulation->stations.at(3);
    std::vector<double> times;
    for (auto _ : state) {
        frozen.proxy.freeze();
        if (const QString failed = simulation->run(); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        QElapsedTimer timer;
        timer.start();
        frozen.proxy.pass();
        double ms = -1;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (allEqual(*simulation)) {
                ms = double(timer.nsecsElapsed()) / 1e6;
                loop.quit();
            } else if (timer.elapsed() > 60000) {
                loop.quit();
            }
        });
        poll.start(5);
        loop.exec();
        if (ms < 0) {
            state.SkipWithError("the stations did not agree within 60 s of the link's return");
            return;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(SharedNetEqualAfterFrozenLink)->Iterations(isSmokeRun() ? 1 : 2)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The check-in box's Enter at a station whose shared net's server stops answering (its
// link, and its net history on the same server, frozen): the window must not wait for it.
void CheckinOfMemberWhileSharedLinkFrozen(benchmark::State &state)
{
    PostgresServer *pg = server();
    static int made = 0;
    const QString database = QStringLiteral("bench_frozen_%1").arg(++made);
    if (!pg || !pg->createDatabase(database)) {
        state.SkipWithError("no PostgreSQL server could be started");
        return;
    }
    FaultProxy proxy(quint16(pg->port()));
    HistoryLocation location = pg->location(database);
    location.host = QStringLiteral("127.0.0.1");
    location.port = proxy.port();
    auto a = std::make_unique<BenchStation>(location);
    bool opened = false;
    QObject::connect(&a->window->sharing(), &NetSharingParts::joined, [&opened] { opened = true; });
    whenShown<ShareNetDialog>([](ShareNetDialog &dialog) { dialog.accept(); });
    a->window->sharing().share();
    if (!waitFor([&opened] { return opened; }, 10000)) {
        state.SkipWithError("the net could not be shared");
        return;
    }
    proxy.freeze();
    int next = 0;
    for (auto _ : state) {
        if (next == Members) {
            state.PauseTiming();
            a->window->session().clearStations();
            a->stations->clear();
            a->window->journal().recordOpenedLog({});
            next = 0;
            state.ResumeTiming();
        }
        a->callBox->setText(memberCall(next++));
        a->window->checkinDesk().enterCall();
    }
    // The window ends while the server still does not answer, as it would at a club.
    a.reset();
    proxy.pass();
}
BENCHMARK(CheckinOfMemberWhileSharedLinkFrozen)->Unit(benchmark::kMicrosecond);

// The tests' simulation at length: more entries among ten stations, freezes past the
// link's call limit (a frozen station may hold the net's lock until the server cuts it
// off), two server restarts; then every station must show the server's net and hold no
// entry back. Times the run and the wait until all were quiet.
void SharedNetLongSimulation(benchmark::State &state)
{
    SharedNetSimulation::Size size;
    size.entries = isSmokeRun() ? 50 : 2500;
    size.seed = 7;
    size.longestFreezeMs = 12000;
    size.faultOneIn = 60;
    for (auto _ : state) {
        std::unique_ptr<SharedNetSimulation> simulation = tenStations(state, size);
        if (!simulation)
            return;
        QElapsedTimer timer;
        timer.start();
        if (const QString failed = simulation->run(); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        const qint64 ranMs = timer.elapsed();
        if (const QString failed = simulation->settle(120000); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        state.counters["settle_ms"] = double(timer.elapsed() - ranMs);
        JournalNet shared;
        QStringList onServer;
        if (const QString failed = simulation->serverNet(&shared, &onServer); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        QSet<QString> made;
        for (const auto &station : simulation->stations) {
            const QStringList differ = SharedNetSimulation::differences(station->net, shared);
            if (!differ.isEmpty() || !station->failures.isEmpty()) {
                state.SkipWithError(qPrintable(station->name() + QStringLiteral(" differs: ")
                                               + (differ + station->failures).join(QStringLiteral("; ")).left(2000)));
                return;
            }
            made.unite(QSet<QString>(station->sentIds.begin(), station->sentIds.end()));
        }
        if (made != QSet<QString>(onServer.begin(), onServer.end()) || made.size() != onServer.size()) {
            state.SkipWithError("the server's events are not the entries made, each once");
            return;
        }
        state.SetIterationTime(double(ranMs) / 1000);
        state.counters["events"] = double(onServer.size());
        state.counters["freezes"] = simulation->freezes();
        state.counters["resets"] = simulation->resets();
    }
}
BENCHMARK(SharedNetLongSimulation)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
