// Serialising and reading back 200,000 curve vertices; drawing them through the kernel's
// Draw against drawing the same polylines with QPainter directly.
#include "CArchive.h"
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqElementFactory.h"
#include "ZqPaint.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCurves = 1000;
constexpr int kVerticesPerCurve = 200;
const QString kVersion = QString::fromLatin1(ZqConst::kKernelVersion);

std::vector<CZqCurve> MakeCurves()
{
    std::vector<CZqCurve> curves;
    curves.reserve(kCurves);
    for (int c = 0; c < kCurves; ++c) {
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, COLORREF(c * 2654435761u) & 0xFFFFFF);
        curve.SetIsDrawStaEndpt(0);
        for (int i = 0; i < kVerticesPerCurve; ++i)
            curve.m_ptArray.append(CZqPoint(i * 5.0, 500.0 + 400.0 * std::sin(i * 0.05 + c), 0.0));
        curves.push_back(curve);
    }
    return curves;
}

QGuiApplication &App()
{
    static int argc = 1;
    static char name[] = "kernel_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_SerializeAndReadBack200kVertices(benchmark::State &state)
{
    std::vector<CZqCurve> curves = MakeCurves();
    for (auto _ : state) {
        QByteArray bytes;
        {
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
        QPainter painter(&image);
        for (CZqCurve &curve : curves)
            curve.Draw(&painter, 1.0, ZQRECT{});
    }
}
BENCHMARK(BM_DrawThroughKernel)->Unit(benchmark::kMillisecond);

void BM_DrawDirect(benchmark::State &state)
{
    App();
    const std::vector<CZqCurve> curves = MakeCurves();
    std::vector<QPolygonF> polylines;
    std::vector<QPen> pens;
    for (const CZqCurve &curve : curves) {
        polylines.push_back(curve.GetOutline());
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
