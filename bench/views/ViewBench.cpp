// A shown tool view over the benchmark drawing (200,000 vertices) at one pixel per unit:
// - a click's snap against a linear scan for the nearest vertex (ratio <= 0.1, <= 1 ms);
// - a forced refresh against raw QPainter polylines of the same curves (ratio <= 1.5);
// - undo of a one-curve edit against loading the same .qod bytes plus one refresh
//   (ratio <= 1.2);
// - undo at key-repeat pace, 20 one-curve undos 33 ms apart (the slowest <= 5 ms).
#include "BenchCurves.h"
#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "RawPolylines.h"

#include "CQoBaseView.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

namespace {

constexpr int kReps = 41;

struct BenchView : BenchDrawing
{
    std::unique_ptr<CQoBaseView> view = std::make_unique<CQoBaseView>(&document);

    BenchView() { ShowBenchView(*view); }
};

double NearestVertexDistance(const CZqLayer &layer, const CZqPoint &pt)
{
    double best = std::numeric_limits<double>::max();
    const ZqArray<CZqCurve> &curves = const_cast<CZqLayer &>(layer).GetCurveApt();
    for (int c = 0; c < curves.GetSize(); ++c)
        for (const CZqPoint &p : curves[c].m_ptArray) {
            const double dx = p.x - pt.x, dy = p.y - pt.y;
            best = std::min(best, dx * dx + dy * dy);
        }
    return best;
}

// subject: SnapPoint of a click 2 pixels off a curve; baseline: the nearest vertex by a scan.
void BM_ClickSnapAgainstLinearScan(benchmark::State &state)
{
    BenchView b;
    std::vector<CZqPoint> clicks;
    for (int i = 0; i < kReps; ++i) {
        const CZqCurve &curve = b.layer.GetCurveApt()[(i * 37) % kCurves];
        const CZqPoint &p = curve.m_ptArray[50 + i];
        clicks.emplace_back(p.x + 0.5, p.y + 2.0, 0.0);
    }
    int snapped = 0;
    const auto scan = [&](int i) {
        benchmark::DoNotOptimize(NearestVertexDistance(b.layer, clicks[size_t(i)]));
    };
    const auto snap = [&](int i) {
        CZqPoint pt = clicks[size_t(i)];
        snapped += b.view->SnapPoint(&pt, CQoBaseView::kSnapRadius);
    };
    const auto nearSearch = [&](int i) {
        CZqPoint pt = clicks[size_t(i)];
        benchmark::DoNotOptimize(b.view->SnapToNearPoint(&pt, 7.5, 0.0, QString()));
    };
    const auto refresh = [&](int) { b.view->RefreshView(); };
    for (auto _ : state) {
        const auto [scanMicros, snapMicros] = InterleavedMedians(
            kReps, scan, [](int) {}, snap);
        ReportRatio(state, snapMicros, scanMicros);
        state.counters["snapped"] = snapped;
        // The parts of a snap, each timed as a click meets it, after a scan of the drawing: the
        // kernel's near search alone, and the refresh of a snap mark that moved over the
        // unchanged drawing.
        state.counters["near_search_us"] = InterleavedMedians(
                                               kReps, scan, [](int) {}, nearSearch)
                                               .second;
        state.counters["refresh_us"] = InterleavedMedians(kReps, scan, nearSearch, refresh).second;
    }
}
BENCHMARK(BM_ClickSnapAgainstLinearScan)->Iterations(1)->Unit(benchmark::kMillisecond);

// subject: a forced RefreshView; baseline: the curves as raw polylines into a picture of the
// drawn area, with the same transform.
void BM_ForcedRefreshAgainstRawPolylines(benchmark::State &state)
{
    BenchView b;
    RawPolylines raw(b.layer, b.view->size(), b.document.GetViewMapping().LayerToDeviceTransform());
    for (auto _ : state) {
        const auto [rawMicros, refresh] = InterleavedMedians(
            kReps, [&](int) { raw.Draw(); }, [](int) {}, [&](int) { b.view->OnDraw(); });
        ReportRatio(state, refresh, rawMicros);
    }
}
BENCHMARK(BM_ForcedRefreshAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

// subject: undo of a one-curve edit (the view reads the snapshot, refreshes, and draws again on
// the next turn of the event loop); baseline:
// the same drawing's .qod bytes loaded into a layer, then one forced refresh.
void BM_UndoAgainstLoadingTheDrawing(benchmark::State &state)
{
    BenchView b;
    const QByteArray bytes = b.layer.ToQodBytes();
    for (auto _ : state) {
        const auto [load, undo] = InterleavedMedians(
            kReps,
            [&](int) {
                b.layer.FromQodBytes(bytes);
                b.view->OnDraw();
            },
            [&](int i) {
                b.layer.GetCurveApt()[(i * 37) % kCurves].TransferCoordinate(CZqPoint(0.0, 1.0, 0.0));
                b.layer.DaoSaveTempFile();
                b.layer.WaitSnapshotWrites();
            },
            [&](int) {
                b.view->OnEditUndo();
                QCoreApplication::processEvents();
            });
        ReportRatio(state, undo, load);
    }
}
BENCHMARK(BM_UndoAgainstLoadingTheDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

// subject: each of 20 undos of one-curve edits at key-repeat pace (33 ms apart, the snapshot
// writer busy trimming files to a byte cap of three drawings meanwhile), with its redraw;
// baseline: a forced refresh. Counters: the slowest undo in microseconds and how many undos
// drew the whole view.
void BM_UndoAtKeyRepeatPaceAgainstAFullRedraw(benchmark::State &state)
{
    constexpr int kSteps = 24;
    constexpr int kUndos = 20;
    constexpr auto kPace = std::chrono::milliseconds(33);
    BenchView b;
    // The drawing as it stands once opened: read from its file, which builds its search index.
    b.layer.FromQodBytes(b.layer.ToQodBytes());
    b.layer.SetSnapshotBytesCap(3 * b.layer.ToQodBytes().size());
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            b.layer.GetCurveApt()[(i * 37) % kCurves].TransferCoordinate(CZqPoint(0.0, 1.0, 0.0));
            b.layer.DaoSaveTempFile();
        }
        b.view->RefreshView();
        std::vector<double> undos;
        const int fullDraws = b.view->FullDrawCount();
        for (int i = 0; i < kUndos; ++i) {
            const auto next = std::chrono::steady_clock::now() + kPace;
            undos.push_back(MedianMicros(1, [&](int) {
                b.view->OnEditUndo();
                QCoreApplication::processEvents();
            }));
            while (std::chrono::steady_clock::now() < next)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        state.counters["full_draws"] = b.view->FullDrawCount() - fullDraws;
        b.layer.WaitSnapshotWrites();
        const double full = MedianMicros(5, [&](int) { b.view->OnDraw(); });
        state.counters["undo_max_us"] = *std::max_element(undos.begin(), undos.end());
        ReportRatio(state, Median(undos), full);
    }
}
BENCHMARK(BM_UndoAtKeyRepeatPaceAgainstAFullRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
