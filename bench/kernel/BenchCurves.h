// The benchmark drawing: 1000 wavy polylines of 200 vertices (200,000 vertices), points to
// query it at, and the offscreen application the painters need.
#pragma once

#include "CZqLayer.h"

#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

constexpr int kCurves = 1000;
constexpr int kVerticesPerCurve = 200;

inline std::vector<CZqCurve> MakeCurves()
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

inline std::unique_ptr<CZqLayer> MakeLayer()
{
    auto layer = std::make_unique<CZqLayer>();
    for (const CZqCurve &curve : MakeCurves())
        layer->AddCurve(curve);
    return layer;
}

// Points spread over the drawing, the same ones in every run.
inline std::vector<CZqPoint> QueryPoints(int n)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0.0, 1000.0), y(50.0, 950.0);
    std::vector<CZqPoint> pts;
    for (int i = 0; i < n; ++i)
        pts.emplace_back(x(rng), y(rng), 0.0);
    return pts;
}

inline QGuiApplication &App()
{
    static int argc = 1;
    static char name[] = "kernel_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}
