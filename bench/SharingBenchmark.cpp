// Times a net shared by two stations through a PostgreSQL server on this machine (the
// tests' own, started here): from Enter at one station's check-in box until the line shows
// in the other station's stations list. Both main windows run in this one process, each
// with its own home, journal and connections, as two programs on one machine would.
#include "ModalDialog.h"
#include "PostgresServer.h"
#include "TestHome.h"
#include "app/MainWindow.h"
#include "app/NetSharingParts.h"
#include "checkin/CheckinDesk.h"
#include "checkin/StationsPanel.h"
#include "history/HistoryService.h"
#include "sharing/JoinNetDialog.h"
#include "sharing/ShareNetDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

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

} // namespace
