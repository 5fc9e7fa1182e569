// A table tool view over the benchmark drawing (200,000 vertices) at one pixel per unit, with
// the tools of one tool library and the framework's, and the measure of a tool's drag step: a
// mouse move with the button held against the drawing's curves as raw QPainter polylines, a
// full redraw (ratio <= 1), with the step's share of a 60 Hz frame beside it (frame_share <= 1).
#pragma once

#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "RawPolylines.h"

#include "ToolViewTable.h"
#include "ViewTools.h"

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>

struct ToolDragView : BenchDrawing
{
    ToolMakers makers;
    std::unique_ptr<ToolViewTable> table;
    std::unique_ptr<CQoTableToolView> view;

    ToolDragView(const std::function<void(ToolMakers &)> &registerTools, const QString &viewClass)
    {
        registerTools(makers);
        ViewTools::RegisterTools(makers);
        table = std::make_unique<ToolViewTable>(makers);
        view.reset(table->MakeView(viewClass, &document));
        ShowBenchView(*view);
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
    void Click(QPointF at, Qt::MouseButton button)
    {
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A click as the selection takes it: the button held over a small move.
    void Pick(QPointF at)
    {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, at + QPointF(0.5, 0), Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at + QPointF(0.5, 0), Qt::LeftButton, Qt::NoButton);
    }
    // Reports the median of the drag steps, each a move with the left button held to the
    // point for its repetition, against the raw polylines.
    void MeasureDragSteps(benchmark::State &state, const std::function<QPointF(int)> &pointOfStep)
    {
        constexpr int kDragReps = 41;
        constexpr double kFrameMicros = 1e6 / 60.0;
        RawPolylines raw(layer, view->size(), document.GetViewMapping().LayerToDeviceTransform());
        for (auto _ : state) {
            const auto [rawMicros, step] = InterleavedMedians(
                kDragReps, [&](int) { raw.Draw(); }, [](int) {},
                [&](int i) { Send(QEvent::MouseMove, pointOfStep(i), Qt::NoButton, Qt::LeftButton); });
            ReportRatio(state, step, rawMicros);
            state.counters["frame_share"] = step / kFrameMicros;
        }
    }
};
