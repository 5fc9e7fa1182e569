// Imports a DXF file of 10,000,000 vertices, which the import refuses once it has read its
// limit of vertices, against one of exactly the limit, which it imports into a layer, in the
// same run: about 1 while the refusal costs what the limit costs, whatever the file's size
// (10 and more when the whole file is read). The larger file's seconds are a counter too.
#include "../kernel/BenchTiming.h"

#include "CQoDXFImport.h"
#include "CZqLayer.h"
#include "QoFileIOImport.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

// LWPOLYLINEs of 100 vertices each, vertices in all.
QString WriteVertices(const QTemporaryDir &folder, qint64 vertices)
{
    const QString path = folder.filePath(QStringLiteral("vertices-%1.dxf").arg(vertices));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    file.write("0\nSECTION\n2\nENTITIES\n");
    QByteArray polyline;
    for (qint64 done = 0; done < vertices; done += 100) {
        polyline = "0\nLWPOLYLINE\n8\n0\n70\n0\n";
        for (int i = 0; i < 100 && done + i < vertices; ++i)
            polyline += "10\n" + QByteArray::number(i * 0.5) + "\n20\n" +
                        QByteArray::number(done / 50 + i % 7) + "\n";
        file.write(polyline);
    }
    file.write("0\nENDSEC\n0\nEOF\n");
    return path;
}

int Import(const QString &path)
{
    CZqLayer layer;
    return GetBaseDatasFromDXF(path, &layer, 0);
}

void BM_AnOverLargeFileCostsNoMoreThanTheLimit(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString limit = WriteVertices(folder, CQoDXFImport::kMaxVertices);
    const QString large = WriteVertices(folder, 10'000'000);
    for (auto _ : state) {
        const auto [limitMicros, largeMicros] = InterleavedMedians(
            3, [&](int) { benchmark::DoNotOptimize(Import(limit)); }, [](int) {},
            [&](int) { benchmark::DoNotOptimize(Import(large)); });
        ReportRatio(state, largeMicros, limitMicros);
        state.counters["large_s"] = largeMicros / 1e6;
    }
    state.counters["limit_imported"] = Import(limit);
    state.counters["large_imported"] = Import(large);
}
BENCHMARK(BM_AnOverLargeFileCostsNoMoreThanTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
