// The rotate tool's drag over the benchmark drawing (1,000 curves of 200 vertices) with the
// first n curves selected: one drag step (the drag image of every selected curve is turned to
// the pointer's sweep and the view shows it) against a full redraw of the raw polylines. With a
// piece's worth of curves (10) the targets are ratio <= 1 and frame_share <= 1; with the whole
// drawing (1000) the step draws all 200,000 vertices of the image and is printed for the record.
#include "ToolDragView.h"

#include "EditTools.h"

#include <algorithm>
#include <cmath>

namespace {

void BM_RotateDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(EditTools::RegisterTools, QStringLiteral("CZqEntityRotateView"));
    const ZqArray<CZqCurve> &curves = b.layer.GetCurveApt();
    const int selected = std::min(static_cast<int>(state.range(0)), curves.GetSize());
    for (int i = 0; i < selected; ++i)
        b.layer.GetDragInfoApt().append(GetInfoBy3Val(curves[i].GetID(), ZQ_KIND_CURVE, 0));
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

} // namespace
