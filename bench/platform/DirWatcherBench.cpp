/*
 * Times a DirWatcher reporting a burst of newly written files. The signal handlers collect paths
 * in two sets, and after the writes the event loop is pumped until both sets are full, the watcher
 * fails or 30 seconds pass. What is missing or doubled then becomes counters and an error.
 * Creating the folder and starting the watcher are not timed.
 */
#include "BenchCoreApplication.h"
#include "DirWatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int FileCount = 10000;

// Writes FileCount new files while watching; every file must arrive as added
// and as modified, once.
void BM_DirWatcherKeepsUpWithFileWrites(benchmark::State &state)
{
    ensureBenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        DirWatcher watcher;
        QSet<QString> added;
        QSet<QString> modified;
        qint64 duplicates = 0;
        QString failure;
        QObject::connect(&watcher, &DirWatcher::changed, [&](DirAction action, const QString &path) {
            // Every action other than Added counts as a modification here.
            QSet<QString> &seen = action == DirAction::Added ? added : modified;
            // Tested before the insert, since the set itself would hide a repeat.
            duplicates += seen.contains(path) ? 1 : 0;
            seen.insert(path);
        });
        QObject::connect(&watcher, &DirWatcher::failed, [&](const QString &message) { failure = message; });
        if (!watcher.start(folder.path())) {
            state.SkipWithError("the watcher did not start");
            return;
        }
        state.ResumeTiming();

        for (int i = 0; i < FileCount; ++i) {
            QFile file(folder.filePath(QStringLiteral("pattern%1.qod").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write("drawing");
        }
        const QDeadlineTimer deadline(30000);
        while ((added.size() < FileCount || modified.size() < FileCount) && failure.isEmpty() &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        state.PauseTiming();
        // Each file owes two reports: 10,000 added and 9,990 modified paths give 20,000 - 19,990 =
        // 10 lost.
        state.counters["lost"] = double(2 * FileCount - added.size() - modified.size());
        state.counters["duplicates"] = double(duplicates);
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
        else if (added.size() < FileCount || modified.size() < FileCount || duplicates > 0)
            state.SkipWithError("changes were lost or doubled");
        watcher.stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}
// Real time, because CPU time would leave out waiting for events.
BENCHMARK(BM_DirWatcherKeepsUpWithFileWrites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
