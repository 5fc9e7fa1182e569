// Reads one piece whose outline of N vertices carries a notch at each vertex, for N = 10,000
// and N = 80,000 in the same run, and reports the time of the larger over the smaller: about 8
// while reading stays linear in the notches (64 for a walk from the curve's start per notch).
#include "../kernel/BenchTiming.h"

#include "CQoFileIOGroup.h"
#include "CQoFileIOLayer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

// One block with a closed outline (layer 1) of n vertices on a circle, a turn point (layer 2)
// on its first vertex and a notch point (layer 4) on each vertex.
QByteArray NotchedPiece(int n)
{
    QByteArray outline = "0\nPOLYLINE\n8\n1\n66\n1\n70\n1\n";
    QByteArray notches;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * M_PI * i / n;
        const QByteArray x = QByteArray::number(20000 * std::cos(angle), 'g', 17);
        const QByteArray y = QByteArray::number(20000 * std::sin(angle), 'g', 17);
        outline += "0\nVERTEX\n8\n1\n10\n" + x + "\n20\n" + y + "\n";
        notches += "0\nPOINT\n8\n4\n10\n" + x + "\n20\n" + y + "\n";
        // The outline's curve starts at its one turn point, the first vertex.
        if (i == 0)
            notches += "0\nPOINT\n8\n2\n10\n" + x + "\n20\n" + y + "\n";
    }
    outline += "0\nSEQEND\n";
    return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nP\n70\n0\n10\n0\n20\n0\n" + outline + notches +
           "0\nENDBLK\n0\nENDSEC\n0\nEOF\n";
}

QString WritePiece(const QTemporaryDir &folder, int n)
{
    const QString path = folder.filePath(QStringLiteral("notches-%1.dxf").arg(n));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(NotchedPiece(n));
    return path;
}

int ReadNotches(const QString &path)
{
    CQoFileIOLayer layer;
    layer.LoadFromFile(path, 0);
    return layer.GetGroupNum() > 0 ? layer.GetGroupPtr(0)->GetDaoKouNum() : 0;
}

void BM_NotchedPieceReadsLinearly(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString small = WritePiece(folder, 10000);
    const QString large = WritePiece(folder, 80000);
    for (auto _ : state) {
        const auto [smallMicros, largeMicros] = InterleavedMedians(
            3, [&](int) { benchmark::DoNotOptimize(ReadNotches(small)); }, [](int) {},
            [&](int) { benchmark::DoNotOptimize(ReadNotches(large)); });
        ReportRatio(state, largeMicros, smallMicros);
    }
    state.counters["notches"] = ReadNotches(large);
}
BENCHMARK(BM_NotchedPieceReadsLinearly)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
