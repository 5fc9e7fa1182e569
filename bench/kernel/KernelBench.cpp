// Serialising and reading back 200,000 curve vertices; drawing them through the kernel's
// Draw against drawing the same polylines with QPainter directly.
#include "BenchCurves.h"
#include "CArchive.h"
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqElementFactory.h"
#include "ZqPaint.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Writing and reading must use the same version, so both take it from here.
const QString kVersion = QString::fromLatin1(ZqConst::kKernelVersion);

// Each iteration writes all curves into a new byte array and reads them back through the element
// factory, so the time covers both directions and the allocation of the elements.
void BM_SerializeAndReadBack200kVertices(benchmark::State &state)
{
    std::vector<CZqCurve> curves = MakeCurves();
    for (auto _ : state) {
        QByteArray bytes;
        {
            // The inner scope ends the storing archive and its buffer before the same bytes are
            // opened for reading.
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            CArchive ar(&out, CArchive::store);
            for (CZqCurve &curve : curves)
                curve.Serialize(&ar, kVersion);
            ar.Close();
        }
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        CArchive ar(&in, CArchive::load);
        int read = 0;
        // Stops at the end of the bytes or at the first archive failure. Null elements are not
        // counted, so either kind of loss leaves read below kCurves and marks the run as failed.
        while (ar.IsOk() && ar.Remaining() > 0) {
            std::unique_ptr<CZqBase> e(ZqElementFactory::Read(&ar, kVersion));
            read += e ? 1 : 0;
        }
        if (read != kCurves)
            state.SkipWithError("curves lost");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["vertices"] = double(kCurves) * kVerticesPerCurve;
}
BENCHMARK(BM_SerializeAndReadBack200kVertices)->Unit(benchmark::kMillisecond);

void BM_DrawThroughKernel(benchmark::State &state)
{
    App();
    std::vector<CZqCurve> curves = MakeCurves();
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Lives for one iteration only, so painting has ended before the next fill touches the
        // image.
        QPainter painter(&image);
        for (CZqCurve &curve : curves)
            curve.Draw(&painter, 1.0, ZQRECT{});
    }
}
BENCHMARK(BM_DrawThroughKernel)->Unit(benchmark::kMillisecond);

// The floor for BM_DrawThroughKernel: same curves, image size and white fill, but outlines and
// pens are prepared before the loop, so only QPainter's work is timed.
void BM_DrawDirect(benchmark::State &state)
{
    App();
    const std::vector<CZqCurve> curves = MakeCurves();
    std::vector<QPolygonF> polylines;
    std::vector<QPen> pens;
    for (const CZqCurve &curve : curves) {
        polylines.push_back(curve.GetOutline());
        // 0 and 1.0 repeat the values MakeCurves passes to the curve constructor; change them
        // together, or the two benchmarks draw different lines.
        pens.push_back(ZqPaint::ElementPen(0, 1.0, curve.GetColor()));
    }
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (size_t i = 0; i < polylines.size(); ++i) {
            painter.setPen(pens[i]);
            painter.drawPolyline(polylines[i]);
        }
    }
}
BENCHMARK(BM_DrawDirect)->Unit(benchmark::kMillisecond);

} // namespace
