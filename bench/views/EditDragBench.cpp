// Drag steps of the editing tools over the benchmark drawing (1,000 curves of 200 vertices),
// each a mouse move with the button held against a full redraw of the raw polylines
// (ratio <= 1, frame_share <= 1, see ToolDragView.h):
// - the rotate tool with the first n curves selected: the drag image of every selected curve is
//   turned to the pointer's sweep, for a piece's worth of curves (10) and the whole drawing
//   (1000, whose image is drawn through its picture); beside the median step, the worst step of
//   a whole turn of 126 steps from its first move (worst_us, frame_share <= 1);
// - the endpoint move tool with one curve's end held: the curve's copy follows the pointer
//   (once: it holds the ends of the curves at one point, not a selection);
// - the overall stretch with the first n curves (10 and 1000) in the frame: a corner handle
//   drags the frame;
// - the cut open tool with the first n curves and a cut line across them as the region: the
//   copies of the moving side (through their picture from 5,000 vertices on) and of the cut
//   line follow the pointer;
// - the cut-piece extraction with a pending triangle: its edges follow the pointer (once: the
//   outline is the three lines round it, whatever else is selected);
// - the region dig with the first n curves cut at a window: the copy follows the pointer.
#include "ToolDragView.h"

#include "CZqCPTiquTool.h"
#include "CZqCaiKaiTool.h"
#include "CZqDigRegionTool.h"
#include "CZqPtMoveTool.h"
#include "CZqScaleTool.h"
#include "EditTools.h"

#include <algorithm>
#include <cmath>

namespace {

QPointF SweepPoint(QPointF centre, int i)
{
    const double angle = 0.05 * (i + 1);
    return centre + QPointF(200 * std::cos(angle), 200 * std::sin(angle));
}

// The right click takes the selection of the first n curves over, a click sets the centre,
// the press starts the sweep.
void StartSweep(ToolDragView &b, int n, QPointF centre)
{
    SelectFirstCurves(b.layer, n);
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    b.Click(centre, Qt::LeftButton);
    b.Send(QEvent::MouseButtonPress, centre + QPointF(200, 0), Qt::LeftButton, Qt::LeftButton);
}

void BM_RotateDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityRotateView"));
    const QPointF centre(512, 512);
    StartSweep(b, static_cast<int>(state.range(0)), centre);
    b.MeasureDragSteps(state, [centre](int i) { return SweepPoint(centre, i); });
}
BENCHMARK(BM_RotateDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A whole turn of 126 steps, its first move included, and its release (worst step <= a frame).
void BM_RotateWholeTurnWorstStep(benchmark::State &state)
{
    constexpr int kTurnSteps = 126;
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityRotateView"));
    const QPointF centre(512, 512);
    StartSweep(b, static_cast<int>(state.range(0)), centre);
    b.MeasureWholeGesture(state, kTurnSteps, [centre](int i) { return SweepPoint(centre, i); });
}
BENCHMARK(BM_RotateWholeTurnWorstStep)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_EndpointMoveDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqPtMoveView"));
    const CZqCurve &first = b.layer.GetCurveApt()[0];
    const QPointF end = DeviceOf(*b.view, first.GetPoint(first.GetPtSize() - 1));
    // A click picks the curve by its end, the right click starts, the press takes the end.
    b.Pick(end);
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqPtMoveTool>(QStringLiteral("E"));
    if (!tool || tool->HeldCurves().size() != 1) {
        state.SkipWithError("the curve's end was not held");
        return;
    }
    b.Send(QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [end](int i) { return end - QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_EndpointMoveDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OverallStretchDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqScaleView"));
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqScaleTool>(QStringLiteral("E"));
    if (!tool || !tool->SelectionFrame().IsComplete()) {
        state.SkipWithError("the selection was not taken into the frame");
        return;
    }
    const CZqRect &handle = tool->Handle(4);
    const QPointF corner =
        DeviceOf(*b.view, CZqPoint((handle.GetStartPt().x + handle.GetEndPt().x) / 2,
                                   (handle.GetStartPt().y + handle.GetEndPt().y) / 2, 0.0));
    b.Send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [corner](int i) { return corner - QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_OverallStretchDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CutOpenDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqCaiKaiView"));
    CZqCurve cut(CZqCurve::StylePolyline, 0, 1.0, 0x00FFFF);
    cut.m_ptArray.append(CZqPoint(500, -10, 0));
    cut.m_ptArray.append(CZqPoint(500, 1010, 0));
    const int cutId = b.layer.AddCurve(cut);
    b.layer.DaoSaveTempFile();
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.layer.GetDragInfoApt().append(GetInfoBy3Val(cutId, ZQ_KIND_CURVE, 0));
    // The right click takes the region, a click on the cut line and a right click take the line,
    // the press on one side starts the drag.
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    b.Pick(DeviceOf(*b.view, CZqPoint(500, 1000, 0)));
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqCaiKaiTool>(QStringLiteral("E"));
    if (!tool || !tool->HasRegion() || tool->GetCurOpMode() != CZqCaiKaiTool::kOpMode) {
        state.SkipWithError("the region and the cut line were not taken");
        return;
    }
    const QPointF press = DeviceOf(*b.view, CZqPoint(300, 50, 0));
    b.Send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    if (tool->Entries().size() < 10) {
        state.SkipWithError("the press sorted no region");
        return;
    }
    b.MeasureDragSteps(state, [press](int i) { return press - QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_CutOpenDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int AddLine(ToolDragView &b, double x1, double y1, double x2, double y2)
{
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0x00FFFF);
    line.m_ptArray.append(CZqPoint(x1, y1, 0));
    line.m_ptArray.append(CZqPoint(x2, y2, 0));
    return b.layer.AddCurve(line);
}

void BM_ExtractionDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqCPTiquView"));
    // Three lines round the triangle (600,880), (700,880), (600,980), selected in order.
    for (int id :
         {AddLine(b, 590, 880, 710, 880), AddLine(b, 710, 870, 590, 990), AddLine(b, 600, 990, 600, 870)})
        b.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    b.layer.DaoSaveTempFile();
    b.Click(DeviceOf(*b.view, CZqPoint(630, 910, 0)), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqCPTiquTool>(QStringLiteral("E"));
    if (!tool || !tool->IsPending()) {
        state.SkipWithError("no pending outline");
        return;
    }
    // The first step of the drag only takes its point.
    const QPointF from(200, 150);
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    b.Send(QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [from](int i) { return from + QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_ExtractionDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RegionDigDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqDigRegionView"));
    // The window (200,300)-(400,500) by a box, ten curves selected, the right click cuts them.
    const QPointF corner = DeviceOf(*b.view, CZqPoint(200, 300, 0));
    const QPointF far = DeviceOf(*b.view, CZqPoint(400, 500, 0));
    b.Send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    b.Send(QEvent::MouseMove, corner + QPointF(1, 1), Qt::NoButton, Qt::LeftButton);
    b.Send(QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
    b.Send(QEvent::MouseButtonRelease, far, Qt::LeftButton, Qt::NoButton);
    b.layer.GetDragInfoApt().clear();
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    b.Click(DeviceOf(*b.view, CZqPoint(300, 400, 0)), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqDigRegionTool>(QStringLiteral("E"));
    if (!tool || tool->Copies().size() <= 4) {
        state.SkipWithError("the window gave no copy of the curves");
        return;
    }
    const QPointF from = DeviceOf(*b.view, CZqPoint(600, 600, 0));
    b.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [from](int i) { return from + QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_RegionDigDragStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
