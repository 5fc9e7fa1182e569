// The benchmark drawing: 1000 wavy polylines of 200 vertices (200,000 vertices), and the
// offscreen application the painters need.
#pragma once

#include "CZqCurve.h"

#include <QGuiApplication>
#include <cmath>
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

inline QGuiApplication &App()
{
    static int argc = 1;
    static char name[] = "kernel_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}
