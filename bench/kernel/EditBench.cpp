// What an edit costs on the layer of 200,000 vertices: a pick right after moving one curve
// against a plain pick, and finding an element by id among 200,000.
#include "BenchCurves.h"
#include "BenchTiming.h"
#include "CZqLayer.h"

#include <random>

namespace {

constexpr double kEditBenchRadius = 7.5;
constexpr int kReps = 400;

// ratio = (a pick right after moving one curve) / (a pick with no edit); the move itself is not
// timed, the index update it causes is. p99_us: the pick after an edit that 99 % stay under.
void BM_PickAfterOneCurveEdit(benchmark::State &state)
{
    auto layer = MakeLayer();
    const std::vector<CZqPoint> queries = QueryPoints(kReps);
    CZqPoint near;
    auto pick = [&](int i) {
        CZqPoint pt = queries[size_t(i)];
        benchmark::DoNotOptimize(layer->OnIsNearPt(pt, kEditBenchRadius, near, 0.0, QString()));
    };
    pick(0);
    for (auto _ : state) {
        std::vector<double> plain, edited;
        for (int i = 0; i < kReps; ++i) {
            plain.push_back(MedianMicros(1, [&](int) { pick(i); }));
            layer->GetCurveApt()[(i * 37) % kCurves].TransferCoordinate(
                CZqPoint(0.0, (i % 2) ? -1.0 : 1.0, 0.0));
            edited.push_back(MedianMicros(1, [&](int) { pick((i + kReps / 2) % kReps); }));
        }
        ReportRatio(state, Median(edited), Median(plain));
        state.counters["p99_us"] = Percentile(edited, 0.99);
    }
}
BENCHMARK(BM_PickAfterOneCurveEdit)->Iterations(1)->Unit(benchmark::kMicrosecond);

// GetIndex over 200,000 circles: microseconds per lookup (subject) against one pass over the
// whole array comparing ids (baseline).
void BM_FindById200kElements(benchmark::State &state)
{
    constexpr int kElements = 200000;
    constexpr int kLookups = 1000;
    CZqLayer layer;
    for (int i = 0; i < kElements; ++i)
        layer.AddCircle(CZqCircle(CZqPoint(i % 1000, i / 1000, 0.0), 0.4));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> id(1, kElements);
    std::vector<int> ids(kLookups);
    for (int &v : ids)
        v = id(rng);
    ZqArray<CZqCircle> &circles = layer.GetCircleApt();
    for (auto _ : state) {
        const double lookup =
            MedianMicros(51,
                         [&](int) {
                             for (int v : ids)
                                 benchmark::DoNotOptimize(layer.GetIndex(v, ZQ_KIND_CIRCLE));
                         }) /
            kLookups;
        const double scan = MedianMicros(5, [&](int r) {
            int found = -1;
            for (int i = 0; i < circles.GetSize() && found < 0; ++i)
                found = circles[i].GetID() == ids[size_t(r)] ? i : -1;
            benchmark::DoNotOptimize(found);
        });
        ReportRatio(state, lookup, scan);
    }
}
BENCHMARK(BM_FindById200kElements)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
