// The layer of 200,000 vertices: near-point search through the grid against a linear scan of
// the same layer, DaoDraw (compare with BM_DrawDirect), and writing one snapshot.
#include "BenchCurves.h"
#include "CZqLayer.h"
#include "ZqGeometry.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <random>

namespace {

// Snap radius: 7.5 pixels at one layer unit per pixel.
constexpr double kRadius = 7.5;
// The loops cycle through these points by taking the counter modulo their number, so pass 256 asks
// for point 0 again.
constexpr int kQueries = 256;

void BM_OnIsNearPt200kVertices(benchmark::State &state)
{
    auto layer = MakeLayer();
    const std::vector<CZqPoint> queries = QueryPoints(kQueries);
    CZqPoint warm = queries[0], near;
    // One pick before the loop keeps any work done only on first use out of the timings.
    layer->OnIsNearPt(warm, kRadius, near, 0.0, QString());
    size_t i = 0;
    for (auto _ : state) {
        // A copy, so nothing the call does to its point can alter the list that later passes
        // reuse.
        CZqPoint pt = queries[i++ % queries.size()];
        benchmark::DoNotOptimize(layer->OnIsNearPt(pt, kRadius, near, 0.0, QString()));
    }
}
BENCHMARK(BM_OnIsNearPt200kVertices)->Unit(benchmark::kMicrosecond);

// The same answer found by visiting every segment of the layer.
void BM_LinearNearScan200kVertices(benchmark::State &state)
{
    auto layer = MakeLayer();
    // QueryPoints has a fixed seed, so these are the very points BM_OnIsNearPt200kVertices asks
    // for, and the two times can be compared directly.
    const std::vector<CZqPoint> queries = QueryPoints(kQueries);
    ZqArray<CZqCurve> &curves = layer->GetCurveApt();
    size_t i = 0;
    for (auto _ : state) {
        const CZqPoint &q = queries[i++ % queries.size()];
        const QPointF p(q.x, q.y);
        double best = std::numeric_limits<double>::max();
        for (int c = 0; c < curves.GetSize(); ++c) {
            const auto &pts = curves[c].m_ptArray;
            // Written as k + 1 < size so that a curve with no point or a single one contributes no
            // segment. Here each curve has 199 segments, which makes 199,000 distances per query.
            for (int k = 0; k + 1 < pts.size(); ++k)
                best = std::min(best, ZqGeom::PointSegmentDistance(p, QPointF(pts[k].x, pts[k].y),
                                                                   QPointF(pts[k + 1].x, pts[k + 1].y)));
        }
        // With no segment at all best keeps its huge starting value and the answer is no.
        benchmark::DoNotOptimize(best <= kRadius);
    }
}
BENCHMARK(BM_LinearNearScan200kVertices)->Unit(benchmark::kMicrosecond);

// Uses the image size and white fill of BM_DrawDirect, so the difference between the two is what
// the layer adds to plain painting.
void BM_LayerDaoDraw200kVertices(benchmark::State &state)
{
    App();
    auto layer = MakeLayer();
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        layer->DaoDraw(&painter, 1.0, ZQRECT{});
    }
}
BENCHMARK(BM_LayerDaoDraw200kVertices)->Unit(benchmark::kMillisecond);

// Times the DaoSaveTempFile call itself on an unedited layer; the loop does not call
// WaitSnapshotWrites, as UndoBench does where it needs the writes finished.
void BM_Snapshot200kVertices(benchmark::State &state)
{
    auto layer = MakeLayer();
    QTemporaryDir dir;
    // The folder, name and suffix have to be set before the first save in the loop.
    layer->SetTempFileInfo(dir.path(), QStringLiteral("qelvo"), QStringLiteral(".qod"));
    for (auto _ : state) {
        if (!layer->DaoSaveTempFile())
            state.SkipWithError("snapshot not written");
    }
}
BENCHMARK(BM_Snapshot200kVertices)->Unit(benchmark::kMillisecond)->Iterations(20);

// The drawing's file bytes alone, without the disk.
void BM_ToQodBytes200kVertices(benchmark::State &state)
{
    auto layer = MakeLayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(layer->ToQodBytes().size());
}
// A fixed count, so the library does not choose its own number of passes; each one builds the
// bytes of the whole drawing.
BENCHMARK(BM_ToQodBytes200kVertices)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
