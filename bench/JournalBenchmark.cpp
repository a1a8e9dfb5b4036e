// Times what the journal costs a check-in: the record handed over on the window's thread
// (the writing thread syncs meanwhile, as in a net), and the time from that hand-over
// until the record is on disk. Also the cost of waiting for the disk on a member add.
#include "journal/NetJournal.h"
#include "platform/Clock.h"
#include "roster/MemberRecord.h"
#include "roster/Roster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString callOf(int i)
{
    return QStringLiteral("W%1%2%3").arg(i % 10).arg(QChar(u'A' + i / 10 % 26)).arg(QChar(u'A' + i / 260 % 26));
}

// One check-in record per iteration, records 1 to 1000 in turn; a fresh journal (not
// timed) every thousand, since a record is checked in once per net.
void JournalCheckinRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    SystemClock clock;
    std::unique_ptr<NetJournal> journal;
    int record = 1000;
    for (auto _ : state) {
        if (record == 1000) {
            state.PauseTiming();
            // Closed, so that the next journal starts afresh instead of offering this net.
            if (journal)
                journal->close();
            journal = std::make_unique<NetJournal>(dir.path(), clock);
            journal->begin();
            record = 0;
            state.ResumeTiming();
        }
        ++record;
        journal->recordCheckin(record, callOf(record), QStringLiteral("NAME"), QStringLiteral("SOMEWHERE"));
    }
    if (!journal || !journal->waitUntilDurable(5000))
        state.SkipWithError("the journal was not written");
}
BENCHMARK(JournalCheckinRecord)->Unit(benchmark::kMicrosecond);

// From the hand-over of one record until it is on disk (written and fdatasync'ed).
void JournalRecordToDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    SystemClock clock;
    NetJournal journal(dir.path(), clock);
    journal.begin();
    journal.waitUntilDurable(5000);
    int n = 0;
    for (auto _ : state) {
        journal.recordUnknown(callOf(n++));
        if (!journal.waitUntilDurable(5000)) {
            state.SkipWithError("the journal was not written");
            break;
        }
    }
}
BENCHMARK(JournalRecordToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// A member add as Edit > Add makes it, with the member file synced to disk before the add
// counts as done (argument 1) and without (argument 0).
void MemberAdd(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/DORVA.dat");
    const auto fresh = [&] {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(MemberRecord::endMarker().toBytes());
        file.close();
        auto roster = std::make_unique<Roster>(path);
        roster->load();
        roster->setSyncsChanges(state.range(0) != 0);
        return roster;
    };
    std::unique_ptr<Roster> roster = fresh();
    int n = 0;
    for (auto _ : state) {
        if (n == Roster::MaxRecords - 1) {
            state.PauseTiming();
            roster = fresh();
            n = 0;
            state.ResumeTiming();
        }
        if (roster->addMember(callOf(n++), QStringLiteral("NAME"), QStringLiteral("SOMEWHERE")).outcome != AddOutcome::Added) {
            state.SkipWithError("the add failed");
            break;
        }
    }
}
BENCHMARK(MemberAdd)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
