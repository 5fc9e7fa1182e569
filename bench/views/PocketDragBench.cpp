// The pocket tool's drag over the benchmark drawing (200,000 vertices) at one pixel per unit:
// one drag step (a mouse move with the button held: the box follows the pointer, its edges
// and lengths are made again and the view shows them) against the drawing's curves as raw
// QPainter polylines, a full redraw (ratio <= 1); the step's share of a 60 Hz frame is
// printed beside it (frame_share <= 1).
#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "RawPolylines.h"

#include "SewingTools.h"
#include "ToolViewTable.h"
#include "ViewTools.h"

#include <QApplication>
#include <QMouseEvent>
#include <memory>

namespace {

constexpr int kDragReps = 41;
constexpr double kFrameMicros = 1e6 / 60.0;

struct PocketDragView : BenchDrawing
{
    ToolMakers makers;
    std::unique_ptr<ToolViewTable> table;
    std::unique_ptr<CQoTableToolView> view;

    PocketDragView()
    {
        SewingTools::RegisterTools(makers);
        ViewTools::RegisterTools(makers);
        table = std::make_unique<ToolViewTable>(makers);
        view.reset(table->MakeView(QStringLiteral("CZqZhNTixingView"), &document));
        ShowBenchView(*view);
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
};

// subject: one mouse move of the pocket's drag; baseline: the curves as raw polylines.
void BM_PocketDragStepAgainstRawPolylines(benchmark::State &state)
{
    PocketDragView b;
    RawPolylines raw(b.layer, b.view->size(), b.document.GetViewMapping().LayerToDeviceTransform());
    b.Send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
    for (auto _ : state) {
        const auto [rawMicros, step] = InterleavedMedians(
            kDragReps, [&](int) { raw.Draw(); }, [](int) {},
            [&](int i) {
                b.Send(QEvent::MouseMove, QPointF(300 + 7 * (i % 20), 250 + 5 * (i % 13)), Qt::NoButton,
                       Qt::LeftButton);
            });
        ReportRatio(state, step, rawMicros);
        state.counters["frame_share"] = step / kFrameMicros;
    }
}
BENCHMARK(BM_PocketDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
