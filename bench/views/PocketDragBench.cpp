// The pocket tool's drag over the benchmark drawing: one drag step (the box follows the
// pointer, its edges and lengths are made again and the view shows them) against a full
// redraw of the raw polylines (ratio <= 1, frame_share <= 1).
#include "ToolDragView.h"

#include "SewingTools.h"

namespace {

void BM_PocketDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(SewingTools::RegisterTools, QStringLiteral("CZqZhNTixingView"));
    b.Send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [](int i) { return QPointF(300 + 7 * (i % 20), 250 + 5 * (i % 13)); });
}
BENCHMARK(BM_PocketDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
