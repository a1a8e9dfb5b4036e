// Times the net history at club scale: ten years of weekly nets of some forty stations
// each (520 session logs, about 20,800 check-ins) in a SQLite file. The import of that
// folder of logs into a fresh history, the attendance window's read of each period, the
// roll call's expected stations and last-heard days, and the write of one net at each Save
// (its flags and traffic list with it).
#include "history/HistoryDatabase.h"
#include "history/LogFolderImport.h"
#include "sessions/SessionLog.h"
#include "sessions/SessionNaming.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr int Nets = 520;
constexpr int PoolSize = 150;        // calls ever heard, besides one-off visitors
constexpr int MemberCount = 400;     // the member file, most of it seldom or never heard
constexpr int PoolMembers = 125;     // the first calls of the pool are members

const QDate LastNet(2026, 12, 10);   // a Thursday
// The attendance is read the morning after the last net.
const QDate Today = LastNet.addDays(1);

const char *const FirstNames[] = {"ANN", "BOB", "CARL", "DIANE", "ED", "FRAN", "GARY", "HELEN", "IVAN", "JUNE",
                                  "KEN", "LINDA", "MIKE", "NORA", "OSCAR", "PAT", "RAY", "SUE", "TOM", "VERA"};
const char *const Surnames[] = {"SMITH", "JONES", "GARCIA", "MILLER", "DAVIS", "O'BRIEN", "WILSON", "MOORE",
                                "TAYLOR", "NGUYEN", "CLARK", "LEWIS", "WALKER", "HALL", "YOUNG", "KING"};
const char *const Towns[] = {"AUSTIN", "ROUND ROCK", "GEORGETOWN", "CEDAR PARK", "PFLUGERVILLE", "LEANDER",
                             "BASTROP", "TAYLOR", "SAN MARCOS", "KYLE", "BUDA", "MANOR"};

template <typename T, std::size_t N>
QString pick(const T (&list)[N], int n)
{
    return QString::fromLatin1(list[n % N]);
}

QString memberCall(int n)
{
    return QStringLiteral("K%1%2%3%4")
        .arg(n % 10)
        .arg(QChar(u'A' + n / 10 % 26))
        .arg(QChar(u'A' + n / 260))
        .arg(QChar(u'A' + n * 7 % 26));
}

// A station of the pool: how often it checks in, and the weeks it was around.
struct Regular
{
    HistoryCheckin station;
    int weight = 1;
    int firstWeek = 0;
    int lastWeek = Nets - 1;
};

// The club's ten years, made once per process: the folder of logs, the member file as
// the import and the attendance see it, and a history the logs were imported into.
class Club
{
public:
    static const Club &get()
    {
        static const Club club;
        return club;
    }

    QTemporaryDir dir;
    QString logFolder;
    QString historyPath;
    MemberDirectory directory;
    QList<KnownMember> members;
    bool ready = false;

    static QDate netDay(int week) { return LastNet.addDays(-7 * qint64(Nets - 1 - week)); }

    // A fresh SQLite history in the club's folder, not yet opened.
    QString freshPath(const QString &name) const
    {
        const QString path = dir.filePath(name);
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
        return path;
    }

private:
    Club()
    {
        logFolder = dir.filePath(QStringLiteral("logs"));
        historyPath = dir.filePath(QStringLiteral("history.sqlite"));
        QDir().mkpath(logFolder);
        makeMembers();
        ready = writeLogs() && importLogs();
    }

    void makeMembers()
    {
        for (int n = 0; n < MemberCount; ++n) {
            const QString call = memberCall(n);
            const QString name = pick(Surnames, n * 5) + QStringLiteral(", ") + pick(FirstNames, n * 3);
            directory.insert(call, {call, name, pick(Towns, n), QDateTime(), true, {}, false});
            members.append({call, name});
        }
    }

    // The pool: a core of regulars, a larger ring heard now and then, and occasional
    // stations; most were there from the start, others joined later (first-timers) and
    // some went quiet (lapsed).
    QList<Regular> pool(QRandomGenerator &random) const
    {
        QList<Regular> pool;
        for (int n = 0; n < PoolSize; ++n) {
            Regular regular;
            if (n < PoolMembers) {
                regular.station = directory.value(memberCall(n));
            } else {
                regular.station = {QStringLiteral("W%1X%2%3").arg(n % 10).arg(QChar(u'A' + n % 26)).arg(QChar(u'A' + n / 26)),
                                   pick(FirstNames, n), pick(Towns, n * 3), QDateTime(), false, {}, false};
            }
            regular.weight = n < 30 ? 12 : n < 80 ? 3 : 1;
            if (random.bounded(10) >= 7)
                regular.firstWeek = int(random.bounded(Nets - 20));
            if (random.bounded(10) >= 8)
                regular.lastWeek = std::min(Nets - 1, regular.firstWeek + 26 + int(random.bounded(Nets)));
            pool.append(regular);
        }
        return pool;
    }

    // 36 to 44 stations of those around that week, the more regular the likelier and the
    // earlier in the list, and now and then a visitor heard only once.
    static QStringList netLines(QList<Regular> around, int week, QRandomGenerator &random)
    {
        QStringList lines;
        const int wanted = 36 + int(random.bounded(9));
        while (lines.size() < wanted && !around.isEmpty()) {
            int total = 0;
            for (const Regular &regular : around)
                total += regular.weight;
            int ticket = int(random.bounded(total));
            qsizetype chosen = 0;
            while (ticket >= around.at(chosen).weight)
                ticket -= around.at(chosen++).weight;
            const HistoryCheckin station = around.takeAt(chosen).station;
            lines.append(QStringLiteral(" %1 %2 %3").arg(station.call, station.name, station.qth));
        }
        if (random.bounded(10) < 2)
            lines.append(QStringLiteral(" VE%1V%2 VISITOR").arg(week % 10).arg(week, 3, 10, QLatin1Char('0')));
        return lines;
    }

    bool writeLogs() const
    {
        QRandomGenerator random(2026);
        const QList<Regular> regulars = pool(random);
        for (int week = 0; week < Nets; ++week) {
            QList<Regular> around;
            for (const Regular &regular : regulars) {
                if (regular.firstWeek <= week && week <= regular.lastWeek)
                    around.append(regular);
            }
            SessionLog log;
            log.date = SessionLog::dateText(netDay(week));
            log.stations = netLines(around, week, random);
            QFile file(QDir(logFolder).filePath(SessionNaming::sessionName(netDay(week)) + QStringLiteral(".txt")));
            if (!file.open(QIODevice::WriteOnly) || file.write(log.toBytes()) < 0)
                return false;
        }
        return true;
    }

    bool importLogs() const
    {
        HistoryLocation location;
        location.sqlitePath = historyPath;
        HistoryDatabase history(location);
        const std::atomic<bool> cancel = false;
        return history.open() && LogFolderImport::run(history, logFolder, directory, cancel, {}).imported == Nets;
    }
};

// The history of ten years, opened as the window or the roll call opens it.
std::unique_ptr<HistoryDatabase> openClubHistory(benchmark::State &state, const QString &path)
{
    if (!Club::get().ready) {
        state.SkipWithError("the club's logs could not be made or imported");
        return nullptr;
    }
    HistoryLocation location;
    location.sqlitePath = path;
    auto history = std::make_unique<HistoryDatabase>(location);
    if (!history->open()) {
        state.SkipWithError(qPrintable(history->errorText()));
        return nullptr;
    }
    return history;
}

// The next net, tonight: the roll call reads the history before it is ever saved. Some
// stations are mobile, short of time, relayed or of the club's EOC staff, the last few
// came after the last call, and eight listings of traffic were taken, most of them passed.
HistoryNet tonightsNet()
{
    const QDateTime start(LastNet.addDays(7), QTime(19, 0));
    HistoryNet net;
    net.key = HistoryNet::liveKey(start);
    net.startedAt = start;
    net.netControlCall = memberCall(0);
    net.netControlName = Club::get().directory.value(memberCall(0)).name;
    net.countedInMonth = true;
    net.frequencyHz = 146'940'000;
    net.mode = QStringLiteral("FM");
    net.clubFlags = {{u'E', QStringLiteral("EOC staff")}, {u'A', QStringLiteral("ARES member")}};
    net.lastCallAt = start.addSecs(30 * 37);
    for (int n = 0; n < 40; ++n) {
        HistoryCheckin station = Club::get().directory.value(memberCall(n * 3));
        station.checkedInAt = start.addSecs(30 * n);
        station.late = n >= 37;
        station.flags.set(StationFlags::Mobile, n % 5 == 0);
        station.flags.set(StationFlags::ShortTime, n % 6 == 0);
        station.flags.set(StationFlags::Traffic, n % 8 == 0);
        station.flags.set(u'E', n % 9 == 0);
        if (n % 13 == 4)
            station.flags.setRelay(memberCall(n * 3 + 1));
        net.checkins.append(station);
    }
    net.unknownCalls = {QStringLiteral("W5ZZZ"), QStringLiteral("N0ONE")};
    net.rechecks = {{memberCall(6), start.addSecs(1500)}, {memberCall(30), start.addSecs(1700)}};
    for (int n = 0; n < 8; ++n) {
        const QDateTime listed = start.addSecs(30 * n * 5);
        net.traffic.append({n + 1, memberCall(n * 24), Precedence(n % 4), pick(Towns, n), 1 + n % 3, QString(), listed,
                            n < 6 ? listed.addSecs(600) : QDateTime()});
    }
    return net;
}

// All 520 logs into a fresh history, each its own transaction, as File > Import does it.
void HistoryImportLogs(benchmark::State &state)
{
    if (!Club::get().ready) {
        state.SkipWithError("the club's logs could not be made");
        return;
    }
    const Club &club = Club::get();
    const std::atomic<bool> cancel = false;
    for (auto _ : state) {
        state.PauseTiming();
        HistoryLocation location;
        location.sqlitePath = club.freshPath(QStringLiteral("import.sqlite"));
        auto history = std::make_unique<HistoryDatabase>(location);
        if (!history->open()) {
            state.SkipWithError(qPrintable(history->errorText()));
            break;
        }
        state.ResumeTiming();
        const LogImportSummary summary = LogFolderImport::run(*history, club.logFolder, club.directory, cancel, {});
        state.PauseTiming();
        history.reset();
        state.ResumeTiming();
        if (summary.imported != Nets) {
            state.SkipWithError(qPrintable(summary.text()));
            break;
        }
    }
}
BENCHMARK(HistoryImportLogs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The attendance window's read of one period, with the member file's 400 members.
void HistoryAttendance(benchmark::State &state, AttendancePeriod period)
{
    const std::unique_ptr<HistoryDatabase> history = openClubHistory(state, Club::get().historyPath);
    if (!history)
        return;
    std::optional<AttendanceReport> report;
    for (auto _ : state) {
        report = history->attendance(period, Today, 8, Club::get().members);
        if (!report) {
            state.SkipWithError(qPrintable(history->errorText()));
            break;
        }
    }
    if (report) {
        state.counters["nets"] = double(report->nets.size());
        state.counters["stations"] = double(report->regulars.size());
        state.counters["firstTimers"] = double(report->firstTimers.size());
        state.counters["lapsed"] = double(report->lapsed.size());
    }
}
BENCHMARK_CAPTURE(HistoryAttendance, ThisMonth, AttendancePeriod::ThisMonth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HistoryAttendance, ThisYear, AttendancePeriod::ThisYear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HistoryAttendance, Last12Months, AttendancePeriod::Last12Months)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HistoryAttendance, All, AttendancePeriod::All)->Unit(benchmark::kMillisecond)->UseRealTime();

// The roll call's list: stations heard in three of the last eight nets.
void HistoryExpectedStations(benchmark::State &state)
{
    const std::unique_ptr<HistoryDatabase> history = openClubHistory(state, Club::get().historyPath);
    if (!history)
        return;
    const QString key = tonightsNet().key;
    std::optional<ExpectedStations> stations;
    for (auto _ : state) {
        stations = history->expectedStations(3, 8, key);
        if (!stations) {
            state.SkipWithError(qPrintable(history->errorText()));
            break;
        }
    }
    if (stations)
        state.counters["stations"] = double(stations->size());
}
BENCHMARK(HistoryExpectedStations)->Unit(benchmark::kMillisecond)->UseRealTime();

// The day each call was last heard, beside the roll call's list.
void HistoryLastHeard(benchmark::State &state)
{
    const std::unique_ptr<HistoryDatabase> history = openClubHistory(state, Club::get().historyPath);
    if (!history)
        return;
    const QString key = tonightsNet().key;
    std::optional<QHash<QString, QDate>> days;
    for (auto _ : state) {
        days = history->lastHeard(key);
        if (!days) {
            state.SkipWithError(qPrintable(history->errorText()));
            break;
        }
    }
    if (days)
        state.counters["calls"] = double(days->size());
}
BENCHMARK(HistoryLastHeard)->Unit(benchmark::kMillisecond)->UseRealTime();

// Tonight's net of 40 stations written at a Save, replacing the copy of the Save before,
// into a copy of the ten years' history.
void HistorySaveNet(benchmark::State &state)
{
    if (!Club::get().ready) {
        state.SkipWithError("the club's logs could not be made or imported");
        return;
    }
    const QString path = Club::get().freshPath(QStringLiteral("save.sqlite"));
    if (!QFile::copy(Club::get().historyPath, path)) {
        state.SkipWithError("the history could not be copied");
        return;
    }
    const std::unique_ptr<HistoryDatabase> history = openClubHistory(state, path);
    if (!history)
        return;
    const HistoryNet net = tonightsNet();
    for (auto _ : state) {
        if (!history->saveNet(net)) {
            state.SkipWithError(qPrintable(history->errorText()));
            break;
        }
    }
}
BENCHMARK(HistorySaveNet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
