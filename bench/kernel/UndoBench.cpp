// Undo on the layer of 200,000 vertices: storing a step after moving one curve (on the calling
// thread; the file is written on the writer's thread) against writing the whole drawing, undo
// and redo of that step, the first pick after an undo against a plain pick, and the memory 200
// one-curve steps hold against the drawing's own size.
#include "BenchCurves.h"
#include "BenchTiming.h"
#include "CZqLayer.h"

#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

constexpr int kUndoBenchReps = 41;

struct UndoLayer
{
    QTemporaryDir dir;
    CZqLayer layer;
    UndoLayer()
    {
        for (const CZqCurve &curve : MakeCurves())
            layer.AddCurve(curve);
        layer.SetTempFileInfo(dir.path(), QStringLiteral("bench"), QStringLiteral(".qod"));
        layer.DaoSaveTempFile();
        layer.WaitSnapshotWrites();
    }
    void EditOneCurve(int i)
    {
        layer.GetCurveApt()[(i * 37) % kCurves].TransferCoordinate(CZqPoint(0.0, (i % 2) ? -1.0 : 1.0, 0.0));
    }
};

// subject: edit one curve and store the step; baseline: the drawing's whole file bytes.
void BM_StoreStepAfterOneCurveEdit(benchmark::State &state)
{
    UndoLayer u;
    for (auto _ : state) {
        std::vector<double> stores;
        for (int i = 0; i < kUndoBenchReps; ++i) {
            stores.push_back(MedianMicros(1, [&](int) {
                u.EditOneCurve(i);
                u.layer.DaoSaveTempFile();
            }));
            u.layer.WaitSnapshotWrites();
        }
        const double store = Median(stores);
        const double full =
            MedianMicros(5, [&](int) { benchmark::DoNotOptimize(u.layer.ToQodBytes().size()); });
        ReportRatio(state, store, full);
    }
}
BENCHMARK(BM_StoreStepAfterOneCurveEdit)->Iterations(1)->Unit(benchmark::kMillisecond);

// subject: undo of a one-curve step, then redo of it (both reported); baseline: a plain pick,
// and the first pick after an undo against it.
void BM_UndoRedoOneCurveStep(benchmark::State &state)
{
    UndoLayer u;
    CZqPoint near;
    const std::vector<CZqPoint> queries = QueryPoints(kUndoBenchReps);
    auto pick = [&](int i) {
        CZqPoint pt = queries[size_t(i)];
        benchmark::DoNotOptimize(u.layer.OnIsNearPt(pt, 7.5, near, 0.0, QString()));
    };
    for (auto _ : state) {
        u.EditOneCurve(1);
        u.layer.DaoSaveTempFile();
        u.layer.WaitSnapshotWrites();
        std::vector<double> undos, redos;
        // Each round: a plain pick, then redo (of the last round's undo) and undo, then the first
        // pick after the undo.
        const auto [plain, afterUndo] = InterleavedMedians(
            kUndoBenchReps, pick,
            [&](int) {
                u.layer.DaoTempFileRead(2);
                undos.push_back(MedianMicros(1, [&](int) { u.layer.DaoTempFileRead(1); }));
            },
            [&](int i) { pick((i + kUndoBenchReps / 2) % kUndoBenchReps); });
        for (int i = 0; i < kUndoBenchReps; ++i) {
            u.layer.DaoTempFileRead(1);
            redos.push_back(MedianMicros(1, [&](int) { u.layer.DaoTempFileRead(2); }));
        }
        const double undo = Median(undos), redo = Median(redos);
        state.counters["undo_us"] = undo;
        state.counters["redo_us"] = redo;
        ReportRatio(state, afterUndo, plain);
    }
}
BENCHMARK(BM_UndoRedoOneCurveStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// subject: each of 20 undos back to back, at key-repeat pace, under a byte cap that keeps only
// the newest files, so every undo lands on a step whose file the cap took; baseline: the
// drawing's whole file bytes. undo_median_us is what a user waits per key repeat.
void BM_TwentyUndosBackToBackUnderTheByteCap(benchmark::State &state)
{
    constexpr int kSteps = 24;
    constexpr int kUndos = 20;
    for (auto _ : state) {
        UndoLayer u;
        const qint64 fileBytes = u.layer.ToQodBytes().size();
        u.layer.SetSnapshotBytesCap(3 * fileBytes);
        for (int i = 0; i < kSteps; ++i) {
            u.EditOneCurve(i);
            u.layer.DaoSaveTempFile();
        }
        u.layer.WaitSnapshotWrites();
        std::vector<double> undos;
        for (int i = 0; i < kUndos; ++i)
            undos.push_back(MedianMicros(1, [&](int) { u.layer.DaoTempFileRead(1); }));
        u.layer.WaitSnapshotWrites();
        const double full =
            MedianMicros(5, [&](int) { benchmark::DoNotOptimize(u.layer.ToQodBytes().size()); });
        state.counters["undo_median_us"] = Median(undos);
        state.counters["undo_max_us"] = *std::max_element(undos.begin(), undos.end());
        state.counters["index"] = u.layer.GetCurFileIndex();
        ReportRatio(state, Median(undos), full);
    }
}
BENCHMARK(BM_TwentyUndosBackToBackUnderTheByteCap)->Iterations(1)->Unit(benchmark::kMillisecond);

// ratio: bytes the undo history holds after 200 one-curve steps / the drawing's file size.
void BM_HeldMemory200OneCurveSteps(benchmark::State &state)
{
    for (auto _ : state) {
        UndoLayer u;
        for (int i = 0; i < 200; ++i) {
            u.EditOneCurve(i);
            u.layer.DaoSaveTempFile();
        }
        u.layer.WaitSnapshotWrites();
        const double held = double(u.layer.GetUndoMemoryBytes());
        const double size = double(u.layer.ToQodBytes().size());
        state.counters["held_steps"] = u.layer.GetHeldUndoSteps();
        state.counters["held_MB"] = held / 1e6;
        state.counters["layer_MB"] = size / 1e6;
        state.counters["ratio"] = held / size;
    }
}
BENCHMARK(BM_HeldMemory200OneCurveSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
