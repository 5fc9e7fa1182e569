/*
 * Times two ways of reading one generated settings file, back to back in each iteration, so that
 * both meet similar machine conditions. The two sums of nanoseconds become a mean time for the
 * reader and its ratio to the plain split.
 */
#include "IniFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A settings file of 100,000 keys in one section, read whole and listed, against reading its
// bytes and splitting them into lines (the floor of any reader).
void BM_IniFileListsAHundredThousandKeys(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keys.ini"));
    QByteArray bytes = "[Main]\r\n";
    for (int i = 0; i < 100000; ++i)
        bytes += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the file cannot be written");
        return;
    }
    // Closing flushes the buffered bytes, so both readers see the whole file.
    file.close();
    qint64 readerNs = 0;
    qint64 baselineNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QFile raw(path);
        raw.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(raw.readAll().split('\n'));
        baselineNs += clock.nsecsElapsed();
        clock.start();
        // The IniFile is built anew each time, so its construction and destruction are part of the
        // measure.
        benchmark::DoNotOptimize(IniFile(path, CodePage("CP936")).keys(QStringLiteral("Main")));
        readerNs += clock.nsecsElapsed();
    }
    // For example, 250,000,000 ns over 5 iterations is 50 ms.
    state.counters["reader_ms"] = double(readerNs) / 1e6 / double(state.iterations());
    state.counters["ratio_to_split"] = double(readerNs) / double(baselineNs);
}
BENCHMARK(BM_IniFileListsAHundredThousandKeys)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
