// The label marker engines of the line tool library as this library's tests see them: logging
// seams that keep their marks in click order and a marker curve through them. The engines' own
// tests drive the real ones through the label views.
#pragma once

#include "CZqSeamTool.h"
#include "LabelMarker.h"

class LabelMarkerStandIn : public CZqSeamTool, public LabelMarker
{
public:
    LabelMarkerStandIn(const QString &toolClass, ToolCallTrace *trace)
        : CZqSeamTool(toolClass, -1, trace), m_curve(2, 0, 1, 0)
    {
    }

    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override
    {
        CZqSeamTool::HandleLButtonDown(flags, point);
        (++m_nState == 0 ? m_first : m_second) = point;
        m_curve.Add(point, 1);
    }
    void HandleRButtonDown(unsigned flags, const CZqPoint &point) override
    {
        CZqSeamTool::HandleRButtonDown(flags, point);
        ResetMarks();
    }
    const CZqCurve &MarkerCurve() const override { return m_curve; }
    int MarkState() const override { return m_nState; }
    const CZqPoint &FirstMark() const override { return m_first; }
    const CZqPoint &SecondMark() const override { return m_second; }
    void TrackPoint(unsigned flags, const CZqPoint &point) override { HandleMouseMove(flags, point); }
    void ResetMarks() override
    {
        m_curve.Clear();
        m_nState = -1;
        m_first.Clear();
        m_second.Clear();
    }

private:
    CZqCurve m_curve;
    int m_nState = -1;
    CZqPoint m_first;
    CZqPoint m_second;
};
