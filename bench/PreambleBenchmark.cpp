// Times the load of the shipped sample preamble, from its file to a formatted document, as
// the main window does it once at start-up, with and without its first layout; and the
// read and layout of preambles with many style changes, in one paragraph and split into
// paragraphs, whose cost must grow with the file and no faster.
#include "platform/DataFolder.h"
#include "appearance/PreambleFile.h"
#include "appearance/RtfReader.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void LoadPreamble(benchmark::State &state)
{
    const QString path = shippedDataFolder() + QStringLiteral("/TNPreamble.rtf");
    QTextDocument document;
    for (auto _ : state) {
        if (PreambleFile::read(path, document).outcome != PreambleFile::Outcome::Whole) {
            state.SkipWithError("the sample preamble did not load");
            break;
        }
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(LoadPreamble)->Unit(benchmark::kMicrosecond);

// The same with the first layout at a panel's width, which showing the panel adds.
void LoadAndLayOutPreamble(benchmark::State &state)
{
    const QString path = shippedDataFolder() + QStringLiteral("/TNPreamble.rtf");
    QTextDocument document;
    document.setTextWidth(380);
    for (auto _ : state) {
        PreambleFile::read(path, document);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(LoadAndLayOutPreamble)->Unit(benchmark::kMicrosecond);

// `runs` groups of one word each with its own size and colour, as a word processor writes
// a paragraph styled word by word; with `paragraphs`, a paragraph ends after every tenth.
QByteArray styleRuns(int runs, bool paragraphs)
{
    QByteArray rtf = R"({\rtf1\ansi{\colortbl;\red200\green0\blue0;\red0\green0\blue200;\red0\green120\blue0;})";
    for (int run = 0; run < runs; ++run) {
        rtf += "{\\fs" + QByteArray::number(20 + 2 * (run % 4)) + "\\cf" + QByteArray::number(1 + run % 3) + " x}";
        if (paragraphs && run % 10 == 9)
            rtf += "\\par ";
    }
    return rtf + "}";
}

void ReadAndLayOutStyleRuns(benchmark::State &state)
{
    const QByteArray rtf = styleRuns(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        QTextDocument document;
        document.setTextWidth(380);
        RtfReader::read(rtf, document);
        benchmark::DoNotOptimize(document.size());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(ReadAndLayOutStyleRuns)
    ->ArgNames({"runs", "paragraphs"})
    ->Args({10000, 0})
    ->Args({30000, 0})
    ->Args({10000, 1})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
