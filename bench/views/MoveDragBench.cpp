// Drag steps that move a selection of the first n curves (10, a piece's worth, and 1000, the
// whole drawing of 200,000 vertices) or the view, against a full redraw of the raw polylines
// (frame_share <= 1, see DragSteps.h):
// - the entity move view: the right click takes the selection, the press starts the drag
//   (ratio <= 0.5); beside the median step, the worst step of a whole move of 120 steps from
//   its first move (worst_us, frame_share <= 1);
// - the free pen: a press on a selected curve starts the drag of the selection (ratio <= 0.5);
// - the move view's pan: the drawing follows the pointer by whole pixels, scrolled rather than
//   drawn again (ratio <= 0.1), whether the drawing lies inside the view's buffer or reaches
//   its edge (the drag's end then draws it afresh); and the same steps timed from the move to
//   the end of the window's paint of what the render thread presented (ratio <= 0.1).
#include "DragSteps.h"
#include "FreePenBenchView.h"
#include "ToolDragView.h"

#include "EditTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr QPointF kMoveFrom(400, 300);

// The right click takes the selection of the first n curves, the press starts the drag.
void StartEntityMove(ToolDragView &b, int n)
{
    SelectFirstCurves(b.layer, n);
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    b.Send(QEvent::MouseButtonPress, kMoveFrom, Qt::LeftButton, Qt::LeftButton);
}

void BM_EntityMoveDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityMoveView"));
    StartEntityMove(b, static_cast<int>(state.range(0)));
    b.MeasureDragSteps(state, [](int i) { return DragStepPoint(kMoveFrom, i); });
}
BENCHMARK(BM_EntityMoveDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A whole move of 120 steps, its first move included, and its release (worst step <= a frame).
void BM_EntityMoveWholeDragWorstStep(benchmark::State &state)
{
    constexpr int kMoveSteps = 120;
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityMoveView"));
    StartEntityMove(b, static_cast<int>(state.range(0)));
    b.MeasureWholeGesture(state, kMoveSteps, [](int i) { return DragStepPoint(kMoveFrom, i); });
}
BENCHMARK(BM_EntityMoveWholeDragWorstStep)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_FreePenDragStepAgainstRawPolylines(benchmark::State &state)
{
    FreePenBenchView b;
    CZqFreePenView &view = b.view;
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    const QPointF from = DeviceOf(view, b.layer.GetCurveApt()[0].GetPoint(50));
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    if (view.OpMode().current != CZqEntityMoveTool::kOpMode) {
        state.SkipWithError("the press on the selection started no move");
        return;
    }
    MeasureDragSteps(state, view, b.layer, [from](int i) { return DragStepPoint(from, i); });
}
BENCHMARK(BM_FreePenDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The pan steps with the drawing (1000 x 800 pixels) inside the view's 1024-pixel buffer, where
// a scroll shows what a full redraw would, and at the buffer's edge, where the drag scrolls all
// the same and its end draws the drawing afresh.
void BM_MoveViewPanStepAgainstRawPolylines(benchmark::State &state)
{
    // The move view is one of the framework's own.
    ToolDragView b([](ToolMakers &) {}, QStringLiteral("CZqMoveView"));
    const bool inside = state.range(0) != 0;
    b.document.GetViewMapping().SetViewportOrg(inside ? 12 : 0, 0);
    b.view->OnDraw();
    const QPointF from(500, 500);
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int fullDraws = b.view->FullDrawCount();
    b.MeasureDragSteps(state, [from](int i) { return from + QPointF(i % 5 - 2, i % 3 - 1); });
    state.counters["full_draws"] = b.view->FullDrawCount() - fullDraws;
}
BENCHMARK(BM_MoveViewPanStepAgainstRawPolylines)
    ->ArgName("inside")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Counts the paints a widget has finished: a paint ends before the event loop turns again.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    // Turns the event loop until a paint began after the call, or a second passed; false then.
    bool WaitForPaint()
    {
        const int before = m_paints;
        QElapsedTimer waited;
        waited.start();
        while (m_paints == before && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return m_paints != before;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_paints = 0;
};

void BM_MoveViewPanToThePaintedFrameAgainstRawPolylines(benchmark::State &state)
{
    constexpr int kPanReps = 41;
    ToolDragView b([](ToolMakers &) {}, QStringLiteral("CZqMoveView"));
    b.document.GetViewMapping().SetViewportOrg(state.range(0) != 0 ? 12 : 0, 0);
    b.view->OnDraw();
    PaintCounter paints(*b.view);
    paints.WaitForPaint();
    const QPointF from(500, 500);
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    paints.WaitForPaint();
    RawPolylines raw(b.layer, b.view->size(), b.document.GetViewMapping().LayerToDeviceTransform());
    int unpainted = 0;
    for (auto _ : state) {
        const auto [rawMicros, step] = InterleavedMedians(
            kPanReps, [&](int) { raw.Draw(); }, [](int) {},
            [&](int i) {
                b.Send(QEvent::MouseMove, from + QPointF(i % 5 - 2, i % 3 - 1), Qt::NoButton, Qt::LeftButton);
                unpainted += paints.WaitForPaint() ? 0 : 1;
            });
        ReportRatio(state, step, rawMicros);
    }
    if (unpainted)
        state.SkipWithError("a pan step was never painted");
}
BENCHMARK(BM_MoveViewPanToThePaintedFrameAgainstRawPolylines)
    ->ArgName("inside")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
