// Times the load of the shipped sample preamble, from its file to a formatted document, as
// the main window does it once at start-up, with and without its first layout.
#include "platform/DataFolder.h"
#include "ui/RtfReader.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void LoadPreamble(benchmark::State &state)
{
    const QString path = shippedDataFolder() + QStringLiteral("/TNPreamble.rtf");
    QTextDocument document;
    for (auto _ : state) {
        if (!RtfReader::readFile(path, document)) {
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
        RtfReader::readFile(path, document);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(LoadAndLayOutPreamble)->Unit(benchmark::kMicrosecond);

} // namespace
