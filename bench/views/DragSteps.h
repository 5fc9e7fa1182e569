// The measure of a drag step on a shown view over the benchmark drawing: a mouse move with the
// button held against the drawing's curves as raw QPainter polylines, a full redraw
// (ratio <= 0.5), with the step's share of a 60 Hz frame beside it (frame_share <= 1).
#pragma once

#include "BenchTiming.h"
#include "RawPolylines.h"

#include "CQoBaseView.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <vector>

inline void SendMouse(QWidget &view, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

// The selection sizes a drag bench runs at: 10 and 1,000 curves.
inline void TenAndAThousandCurves(benchmark::internal::Benchmark *bench)
{
    bench->Arg(10)->Arg(1000);
}

inline QPointF DeviceOf(const CQoBaseView &view, const CZqPoint &layerPoint)
{
    CZqPoint pt = layerPoint;
    view.LayerToDevice(pt);
    return QPointF(pt.x, pt.y);
}

// Reports the median of the drag steps, each a move with the buttons held (the left one, or
// none for a preview that follows the pointer between clicks) to the point for its
// repetition, against the raw polylines.
inline void MeasureDragSteps(benchmark::State &state, CQoBaseView &view, CZqLayer &layer,
                             const std::function<QPointF(int)> &pointOfStep,
                             Qt::MouseButtons held = Qt::LeftButton)
{
    constexpr int kDragReps = 41;
    constexpr double kFrameMicros = 1e6 / 60.0;
    RawPolylines raw(layer, view.size(), view.GetViewDocument()->GetViewMapping().LayerToDeviceTransform());
    for (auto _ : state) {
        const auto [rawMicros, step] = InterleavedMedians(
            kDragReps, [&](int) { raw.Draw(); }, [](int) {},
            [&](int i) { SendMouse(view, QEvent::MouseMove, pointOfStep(i), Qt::NoButton, held); });
        ReportRatio(state, step, rawMicros);
        state.counters["frame_share"] = step / kFrameMicros;
    }
}

// Reports every step of one whole gesture, from its first move to its release, each timed once
// in order: the worst step (worst_us, its share of a 60 Hz frame as frame_share), the median
// (subject_us) against a full redraw of the raw polylines (ratio), the steps over a frame
// (late_steps) and the release (release_us).
inline void MeasureWholeGesture(benchmark::State &state, CQoBaseView &view, CZqLayer &layer, int steps,
                                const std::function<QPointF(int)> &pointOfStep)
{
    constexpr double kFrameMicros = 1e6 / 60.0;
    RawPolylines raw(layer, view.size(), view.GetViewDocument()->GetViewMapping().LayerToDeviceTransform());
    for (auto _ : state) {
        const double rawMicros = MedianMicros(5, [&](int) { raw.Draw(); });
        std::vector<double> times;
        for (int i = 0; i < steps; ++i)
            times.push_back(MedianMicros(1, [&](int) {
                SendMouse(view, QEvent::MouseMove, pointOfStep(i), Qt::NoButton, Qt::LeftButton);
            }));
        state.counters["release_us"] = MedianMicros(1, [&](int) {
            SendMouse(view, QEvent::MouseButtonRelease, pointOfStep(steps - 1), Qt::LeftButton, Qt::NoButton);
        });
        const double worst = *std::max_element(times.begin(), times.end());
        ReportRatio(state, Median(times), rawMicros);
        state.counters["worst_us"] = worst;
        state.counters["frame_share"] = worst / kFrameMicros;
        state.counters["late_steps"] =
            double(std::count_if(times.begin(), times.end(), [&](double t) { return t > kFrameMicros; }));
    }
}

// The point of drag step i from the press point: up to 57 pixels across and 24 down.
inline QPointF DragStepPoint(QPointF from, int i)
{
    return from + QPointF(3 * (i % 20), 2 * (i % 13));
}

// Puts the first n curves of the drawing into the selection.
inline void SelectFirstCurves(CZqLayer &layer, int n)
{
    const ZqArray<CZqCurve> &curves = layer.GetCurveApt();
    for (int i = 0; i < std::min(n, curves.GetSize()); ++i)
        layer.GetDragInfoApt().append(GetInfoBy3Val(curves[i].GetID(), ZQ_KIND_CURVE, 0));
}
