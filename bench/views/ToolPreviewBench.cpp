// Steps of the previews that follow the pointer while a tool edits the drawing, over the
// benchmark drawing (1000 curves of 200 vertices), each against a full redraw of the raw
// polylines (frame_share <= 1, see DragSteps.h), printed for the record where a step changes
// the drawing itself:
// - the symmetric modification with the first n curves (10 and 1000) picked and mirrored
//   across x = 500: a vertex of the first curve dragged, its mirror following, the layer drawn
//   afresh only about the moved vertices (full_draws 0) and the crosses on every vertex
//   through their picture (ratio <= 0.5);
// - the free pen's node editor on the first curve: a node dragged in the working copy;
// - the butt joint with the first n curves picked and three of its four points given: the line
//   to the pointer follows it (no button held).
#include "DragSteps.h"
#include "FreePenBenchView.h"
#include "ToolDragView.h"

#include "CZqPingJieTool.h"
#include "CZqSymModifyTool.h"
#include "EditTools.h"

namespace {

void PickFirstCurves(CZqLayer &layer, int n)
{
    const ZqArray<CZqCurve> &curves = layer.GetCurveApt();
    for (int i = 0; i < std::min(n, curves.GetSize()); ++i)
        layer.GetLInfoApt().append(GetInfoBy3Val(curves[i].GetID(), ZQ_KIND_CURVE, 0));
}

void BM_SymModifyDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqSymModifyView"));
    PickFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    b.Click(DeviceOf(*b.view, CZqPoint(500, 10, 0)), Qt::LeftButton);
    b.Send(QEvent::MouseMove, DeviceOf(*b.view, CZqPoint(500, 400, 0)), Qt::NoButton, Qt::NoButton);
    b.Click(DeviceOf(*b.view, CZqPoint(500, 990, 0)), Qt::LeftButton);
    if (b.view->OpMode().current != CZqSymModifyTool::kOpMode) {
        state.SkipWithError("the axis did not start the modification");
        return;
    }
    const QPointF from = DeviceOf(*b.view, b.layer.GetCurveApt()[0].GetPoint(50));
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int fullDraws = b.view->FullDrawCount();
    b.MeasureDragSteps(state, [from](int i) { return DragStepPoint(from, i); });
    state.counters["full_draws"] = b.view->FullDrawCount() - fullDraws;
}
BENCHMARK(BM_SymModifyDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PenAdjustDragStepAgainstRawPolylines(benchmark::State &state)
{
    FreePenBenchView b;
    CZqFreePenView &view = b.view;
    const QPointF node = DeviceOf(view, b.layer.GetCurveApt()[0].GetPoint(50));
    SendMouse(view, QEvent::MouseButtonPress, node, Qt::RightButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseButtonRelease, node, Qt::RightButton, Qt::NoButton);
    if (view.OpMode().current != CZqPenAdjustTool::kAdjustOpMode) {
        state.SkipWithError("the right click opened no node edit");
        return;
    }
    SendMouse(view, QEvent::MouseButtonPress, node, Qt::LeftButton, Qt::LeftButton);
    MeasureDragSteps(state, view, b.layer, [node](int i) { return DragStepPoint(node, i); });
}
BENCHMARK(BM_PenAdjustDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ButtJointPreviewStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqPingJieView"));
    PickFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const CZqCurve &first = b.layer.GetCurveApt()[0];
    b.Click(DeviceOf(*b.view, first.GetPoint(0)), Qt::LeftButton);
    b.Click(DeviceOf(*b.view, first.GetPoint(first.GetPtSize() - 1)), Qt::LeftButton);
    b.Click(QPointF(300, 300), Qt::LeftButton);
    const auto *tool = b.view->MemberAs<CZqPingJieTool>(QStringLiteral("E"));
    if (!tool || tool->Clicks() != 3) {
        state.SkipWithError("the joint did not take three points");
        return;
    }
    b.MeasureDragSteps(
        state, [](int i) { return DragStepPoint(QPointF(350, 320), i); }, Qt::NoButton);
}
BENCHMARK(BM_ButtJointPreviewStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
