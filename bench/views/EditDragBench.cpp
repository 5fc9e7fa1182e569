// Drag steps of the editing tools over the benchmark drawing (1,000 curves of 200 vertices),
// each a mouse move with the button held against a full redraw of the raw polylines
// (ratio <= 1, frame_share <= 1, see ToolDragView.h):
// - the rotate tool with the first n curves selected: the drag image of every selected curve is
//   turned to the pointer's sweep. With a piece's worth of curves (10) the targets hold; with
//   the whole drawing (1000) the step draws all 200,000 vertices of the image and is printed
//   for the record;
// - the endpoint move tool with one curve's end held: the curve's copy follows the pointer;
// - the overall stretch with ten curves in the frame: a corner handle drags the frame.
#include "ToolDragView.h"

#include "CZqPtMoveTool.h"
#include "CZqScaleTool.h"
#include "EditTools.h"

#include <algorithm>
#include <cmath>

namespace {

QPointF DeviceOf(const ToolDragView &b, const CZqPoint &layerPoint)
{
    CZqPoint pt = layerPoint;
    b.view->LayerToDevice(pt);
    return QPointF(pt.x, pt.y);
}

void SelectFirstCurves(ToolDragView &b, int n)
{
    const ZqArray<CZqCurve> &curves = b.layer.GetCurveApt();
    for (int i = 0; i < std::min(n, curves.GetSize()); ++i)
        b.layer.GetDragInfoApt().append(GetInfoBy3Val(curves[i].GetID(), ZQ_KIND_CURVE, 0));
}

void BM_RotateDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityRotateView"));
    SelectFirstCurves(b, static_cast<int>(state.range(0)));
    const QPointF centre(512, 512);
    // The right click takes the selection over, a click sets the centre, the press starts the sweep.
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    b.Click(centre, Qt::LeftButton);
    b.Send(QEvent::MouseButtonPress, centre + QPointF(200, 0), Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [centre](int i) {
        const double angle = 0.05 * (i + 1);
        return centre + QPointF(200 * std::cos(angle), 200 * std::sin(angle));
    });
}
BENCHMARK(BM_RotateDragStepAgainstRawPolylines)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_EndpointMoveDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqPtMoveView"));
    const CZqCurve &first = b.layer.GetCurveApt()[0];
    const QPointF end = DeviceOf(b, first.GetPoint(first.GetPtSize() - 1));
    // A click picks the curve by its end (the selection takes a click with the button held
    // over a small move), the right click starts, the press takes the end.
    b.Send(QEvent::MouseButtonPress, end, Qt::LeftButton, Qt::LeftButton);
    b.Send(QEvent::MouseMove, end + QPointF(0.5, 0), Qt::NoButton, Qt::LeftButton);
    b.Send(QEvent::MouseButtonRelease, end + QPointF(0.5, 0), Qt::LeftButton, Qt::NoButton);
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
    SelectFirstCurves(b, 10);
    b.Click(QPointF(1000, 1000), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqScaleTool>(QStringLiteral("E"));
    if (!tool || !tool->SelectionFrame().IsComplete()) {
        state.SkipWithError("the selection was not taken into the frame");
        return;
    }
    const CZqRect &handle = tool->Handle(4);
    const QPointF corner = DeviceOf(b, CZqPoint((handle.GetStartPt().x + handle.GetEndPt().x) / 2,
                                                (handle.GetStartPt().y + handle.GetEndPt().y) / 2, 0.0));
    b.Send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [corner](int i) { return corner - QPointF(3 * (i % 20), 2 * (i % 13)); });
}
BENCHMARK(BM_OverallStretchDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
