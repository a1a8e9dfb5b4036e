// Times the work of one keystroke during a net: a member's check-in through the real
// check-in box (with its record write), the look-alike scan for an unknown call, and the
// load of a full member file.
#include "app/AppServices.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "platform/Sounds.h"
#include "roster/CheckinDesk.h"
#include "roster/NearMatchFinder.h"
#include "roster/StationsPanel.h"
#include "roster/Roster.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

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
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return std::nullopt; }
    std::optional<QColor> chooseColour(QWidget *, const QColor &) override { return std::nullopt; }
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

void CheckinOfMember(benchmark::State &state)
{
    QTemporaryDir home;
    const Folders folders(home.path());
    QDir().mkpath(folders.programFolder());
    writeFile(folders.memberFilePath(), memberFile(399, true));
    SettingsStore settings(home.path() + QStringLiteral("/DORVA.ini"));
    SilentSounds sounds;
    NoDialogs dialogs;
    SystemClock clock;
    NoLocks locks;
    NoClipboard clipboard;
    MainWindow window(AppServices{settings, sounds, dialogs, clock, folders, locks, clipboard});
    window.menu().disableAutoInsert->setChecked(true);
    window.load();
    QLineEdit *callBox = window.findChild<QLineEdit *>(QStringLiteral("TxtChkin"));
    auto *stations = window.findChild<StationsPanel *>();

    int next = 0;
    for (auto _ : state) {
        if (next == 399) {
            state.PauseTiming();
            window.session().clearStations();
            stations->clear();
            next = 0;
            state.ResumeTiming();
        }
        callBox->setText(callOf(next++));
        window.checkinDesk().enterCall();
    }
}
BENCHMARK(CheckinOfMember)->Unit(benchmark::kMicrosecond);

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
