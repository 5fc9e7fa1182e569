// Loading the component texts at start-up against one load and save of the same file
// with IniDocument, measured in the same run; the load may take at most twice as long.
#include "textkit/ComponentTexts.h"
#include "platform/CodePage.h"
#include "platform/IniDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void loadAndSave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const IniDocument document = IniDocument::fromBytes(file.readAll(), CodePage::system());
    QSaveFile out(path);
    const QByteArray bytes = document.toBytes();
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
        out.commit();
}

void BM_LoadComponentTexts(benchmark::State &state)
{
    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini"));
    qint64 baseline = 0;
    qint64 load = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        loadAndSave(path);
        baseline += clock.nsecsElapsed();
        clock.restart();
        LoadComponentTexts(folder.path());
        load += clock.nsecsElapsed();
    }
    const double ratio = double(load) / double(qMax<qint64>(baseline, 1));
    state.counters["ratio_to_ini_load_and_save"] = ratio;
    if (ratio > 2.0)
        state.SkipWithError("loading the component texts takes more than twice one load and save");
}

} // namespace

BENCHMARK(BM_LoadComponentTexts)->Unit(benchmark::kMillisecond)->Iterations(20);
