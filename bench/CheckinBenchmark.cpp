// Times the work of one keystroke during a net: a member's check-in through the real
// check-in box (with its record write and its journal record), the time from that Enter
// until the journal has it on disk, the look-alike scan for an unknown call, and the
// load of a full member file.
#include "app/AppServices.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "platform/Sounds.h"
#include "checkin/CheckinDesk.h"
#include "roster/NearMatchFinder.h"
#include "checkin/StationsPanel.h"
#include "roster/Roster.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

class SilentSounds : public Sounds
{
public:
    void play(const QString &) override {}
    void beep() override {}
};

class NoLocks : public KeyboardLocks
{
public:
    bool isOn(Lock) const override { return false; }
    void toggle(Lock) override {}
};

class NoClipboard : public Clipboard
{
public:
    void setText(const QString &) override {}
    QString text() const override { return {}; }
};

class NoDialogs : public Dialogs
{
public:
    Button message(QWidget *, const QString &, const QString &, Buttons, Icon, Button b) override { return b; }
    std::optional<QString> openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget *, const QString &, const QString &, const QString &,
                                        const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> folderName(QWidget *, const QString &, const QString &) override { return std::nullopt; }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return std::nullopt; }
    std::optional<QColor> chooseColour(QWidget *, const QColor &) override { return std::nullopt; }
    std::optional<QString> password(QWidget *, const QString &, const QString &) override { return std::nullopt; }
};

QString callOf(int i)
{
    return QStringLiteral("K%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260));
}

QByteArray memberFile(int members, bool marker)
{
    QByteArray bytes;
    for (int i = 0; i < members; ++i)
        bytes += MemberRecord{callOf(i), QStringLiteral("NAME %1").arg(i), QStringLiteral("SOMEWHERE")}.toBytes();
    if (marker)
        bytes += MemberRecord::endMarker().toBytes();
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// A main window over a club of 399 members in a throw-away home, its journal recording
// in the home's state folder as in a net.
class BenchNet
{
public:
    BenchNet()
        : folders(home.path()), settings(home.path() + QStringLiteral("/DORVA.ini")), history(historyWithNets())
    {
        QDir().mkpath(folders.programFolder());
        writeFile(folders.memberFilePath(), memberFile(399, true));
        // The roll call is open, as an operator who uses it keeps it.
        settings.writeSetting(QStringLiteral("History"), QStringLiteral("RollCall"), QStringLiteral("True"));
        window = std::make_unique<MainWindow>(AppServices{settings, sounds, dialogs, clock, folders, locks, clipboard, &history});
        window->menu().disableAutoInsert->setChecked(true);
        window->load();
        window->offerJournalRestore();
        history.waitForIdle(10000);
        callBox = window->findChild<QLineEdit *>(QStringLiteral("TxtChkin"));
        stations = window->findChild<StationsPanel *>();
    }

    // Checks the next member in; after the last one the net starts again (not timed).
    void checkInNext(benchmark::State &state)
    {
        if (next == 399) {
            state.PauseTiming();
            window->session().clearStations();
            stations->clear();
            // The journal starts over too: an opened empty log is what the window now shows.
            window->journal().recordOpenedLog({});
            next = 0;
            state.ResumeTiming();
        }
        callBox->setText(callOf(next++) + suffix);
        window->checkinDesk().enterCall();
    }

    // Eight earlier nets of forty members each: the history greets and the roll call
    // follows as in a club's real net.
    HistoryLocation historyWithNets()
    {
        HistoryLocation location;
        location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
        HistoryDatabase database(location);
        database.open();
        for (int n = 0; n < 8; ++n) {
            HistoryNet net;
            net.startedAt = QDateTime::currentDateTime().addDays(-7 * (n + 1));
            net.key = HistoryNet::liveKey(net.startedAt);
            for (int i = 0; i < 40; ++i)
                net.checkins.append({callOf(i * 9 + n % 3), QString(), QString(), QDateTime(), true, {}, false});
            database.saveNet(net);
        }
        return location;
    }

    QTemporaryDir home;
    const Folders folders;
    SettingsStore settings;
    HistoryService history;
    SilentSounds sounds;
    NoDialogs dialogs;
    SystemClock clock;
    NoLocks locks;
    NoClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    QLineEdit *callBox = nullptr;
    StationsPanel *stations = nullptr;
    int next = 0;
    QString suffix;   // flags typed after each call
};

// The Enter handler alone: the journal's disk work goes on meanwhile on its own thread.
void CheckinOfMember(benchmark::State &state)
{
    BenchNet net;
    if (!net.window->journal().isProtected()) {
        state.SkipWithError("the journal is not being written");
        return;
    }
    for (auto _ : state)
        net.checkInNext(state);
    if (!net.window->journal().waitUntilDurable(5000))
        state.SkipWithError("the journal did not reach the disk");
}
BENCHMARK(CheckinOfMember)->Unit(benchmark::kMicrosecond);

// The same with flags typed after every call, after the last call (so each one is also
// marked late), with the roll call open: the busiest Enter an ARES net makes.
void CheckinWithFlags(benchmark::State &state)
{
    BenchNet net;
    net.suffix = QStringLiteral(" /M /T /R W1XYZ");
    net.window->menu().lastCall->trigger();
    for (auto _ : state)
        net.checkInNext(state);
    if (net.window->journal().net().stations.isEmpty() || !net.window->journal().net().stations.last().late
        || net.window->journal().net().stations.last().flags.toText() != QStringLiteral("MRT W1XYZ"))
        state.SkipWithError("the flags were not set");
}
BENCHMARK(CheckinWithFlags)->Unit(benchmark::kMicrosecond);

// One flag key on the last station entered.
void FlagKey(benchmark::State &state)
{
    BenchNet net;
    for (int i = 0; i < 40; ++i)
        net.checkInNext(state);
    for (auto _ : state)
        net.window->menu().flagMobile->trigger();
}
BENCHMARK(FlagKey)->Unit(benchmark::kMicrosecond);

// From the Enter of a check-in until its journal record is on the disk (written and
// fdatasync'ed): the window's handler, then the wait for the writing thread.
void CheckinToDisk(benchmark::State &state)
{
    BenchNet net;
    net.window->journal().waitUntilDurable(5000);
    for (auto _ : state) {
        net.checkInNext(state);
        if (!net.window->journal().waitUntilDurable(5000)) {
            state.SkipWithError("the journal did not reach the disk");
            break;
        }
    }
}
BENCHMARK(CheckinToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void SuggestionScan(benchmark::State &state)
{
    Roster roster;
    roster.loadFromBytes(memberFile(399, true));
    NearMatchFinder finder;
    for (auto _ : state) {
        NearMatches matches = finder.suggest(roster, QStringLiteral("W7QQ"));
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(SuggestionScan)->Unit(benchmark::kMicrosecond);

void LoadFullFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/DORVA.dat");
    writeFile(path, memberFile(400, false));
    for (auto _ : state) {
        Roster roster(path);
        benchmark::DoNotOptimize(roster.load());
    }
}
BENCHMARK(LoadFullFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
