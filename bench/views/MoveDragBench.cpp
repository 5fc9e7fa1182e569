// Drag steps that move a selection of the first n curves (10, a piece's worth, and 1000, the
// whole drawing of 200,000 vertices), against a full redraw of the raw polylines
// (frame_share <= 1, see DragSteps.h):
// - the entity move view: the right click takes the selection, the press starts the drag
//   (ratio <= 0.5);
// - the free pen: a press on a selected curve starts the drag of the selection (ratio <= 0.5).
#include "DragSteps.h"
#include "ToolDragView.h"

#include "CQoViewHost.h"
#include "CZqFreePenView.h"
#include "EditTools.h"

namespace {

// The free pen hands its mouse messages to its tools only under the program's main window.
struct MainWindowHost : CQoViewHost
{
    MainWindowHost() { Install(this); }
    ~MainWindowHost() override { Install(nullptr); }
    bool HasMainWindow() const override { return true; }
};

QPointF StepOf(QPointF from, int i)
{
    return from + QPointF(3 * (i % 20), 2 * (i % 13));
}

void BM_EntityMoveDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityMoveView"));
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const QPointF from(400, 300);
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [from](int i) { return StepOf(from, i); });
}
BENCHMARK(BM_EntityMoveDragStepAgainstRawPolylines)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_FreePenDragStepAgainstRawPolylines(benchmark::State &state)
{
    BenchDrawing b;
    MainWindowHost host;
    CZqFreePenView view(&b.document);
    ShowBenchView(view);
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    const QPointF from = DeviceOf(view, b.layer.GetCurveApt()[0].GetPoint(50));
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    if (CurrentOpMode != CZqEntityMoveTool::kOpMode) {
        state.SkipWithError("the press on the selection started no move");
        return;
    }
    MeasureDragSteps(state, view, b.layer, [from](int i) { return StepOf(from, i); });
}
BENCHMARK(BM_FreePenDragStepAgainstRawPolylines)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
