// A table tool view over the benchmark drawing (200,000 vertices) at one pixel per unit, with
// the tools of one tool library and the framework's, and its drag steps measured (DragSteps.h).
#pragma once

#include "BenchDrawing.h"
#include "DragSteps.h"

#include "ToolViewTable.h"
#include "ViewTools.h"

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
        SendMouse(*view, type, at, button, held);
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
    void MeasureDragSteps(benchmark::State &state, const std::function<QPointF(int)> &pointOfStep,
                          Qt::MouseButtons held = Qt::LeftButton)
    {
        ::MeasureDragSteps(state, *view, layer, pointOfStep, held);
    }
    void MeasureWholeGesture(benchmark::State &state, int steps,
                             const std::function<QPointF(int)> &pointOfStep)
    {
        ::MeasureWholeGesture(state, *view, layer, steps, pointOfStep);
    }
};
