// Redraw of the layer of 200,000 vertices into a 1024 x 1024 picture: a 100 x 100 pixel window
// against the full redraw, and the full redraw against raw QPainter polylines of the same
// curves.
#include "BenchCurves.h"
#include "BenchTiming.h"
#include "ZqPaint.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kRedrawBenchReps = 21;

// ratio = (redraw of a 100 x 100 window) / (full redraw).
void BM_RedrawWindow100Pixels(benchmark::State &state)
{
    App();
    auto layer = MakeLayer();
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    auto full = [&](int) {
        image.fill(Qt::white);
        QPainter painter(&image);
        layer->DaoDraw(&painter, 1.0, ZQRECT{});
    };
    full(0);
    for (auto _ : state) {
        const double whole = MedianMicros(kRedrawBenchReps, full);
        const double window = MedianMicros(kRedrawBenchReps * 4, [&](int i) {
            const QRect rect(100 + (i % 8) * 100, 450, 100, 100);
            QPainter painter(&image);
            painter.setClipRect(rect);
            painter.fillRect(rect, Qt::white);
            layer->DaoDraw(&painter, 1.0,
                           ZQRECT{CZqPoint(rect.left(), rect.top(), 0.0),
                                  CZqPoint(rect.right() + 1, rect.bottom() + 1, 0.0)});
        });
        ReportRatio(state, window, whole);
    }
}
BENCHMARK(BM_RedrawWindow100Pixels)->Iterations(1)->Unit(benchmark::kMillisecond);

// ratio = (full DaoDraw) / (QPainter::drawPolyline of each curve with its pen).
void BM_FullRedrawAgainstRawPolylines(benchmark::State &state)
{
    App();
    auto layer = MakeLayer();
    std::vector<QPolygonF> polylines;
    std::vector<QPen> pens;
    for (int i = 0; i < layer->GetCurveApt().GetSize(); ++i) {
        const CZqCurve &curve = layer->GetCurveApt()[i];
        polylines.push_back(curve.GetOutline());
        pens.push_back(ZqPaint::ElementPen(0, 1.0, curve.GetColor()));
    }
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto [raw, full] = InterleavedMedians(
            kRedrawBenchReps,
            [&](int) {
                image.fill(Qt::white);
                QPainter painter(&image);
                for (size_t i = 0; i < polylines.size(); ++i) {
                    painter.setPen(pens[i]);
                    painter.drawPolyline(polylines[i]);
                }
            },
            [](int) {},
            [&](int) {
                image.fill(Qt::white);
                QPainter painter(&image);
                layer->DaoDraw(&painter, 1.0, ZQRECT{});
            });
        ReportRatio(state, full, raw);
    }
}
BENCHMARK(BM_FullRedrawAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
