// The arrow and leader engine (op mode 11196), as far as the arrow and line-label views reach
// it: the leader (its first kernel curve) with its fixed points and a moving end, and the two
// end lines (its second and third kernel curves) across the leader's first and last fixed
// points. FinishLeader stores a leader of more than two points as a closed curve.
#pragma once

#include "CZqSeamTool.h"

#include "kernel/CZqCurve.h"

class CZqArrowTool : public CZqSeamTool
{
public:
    // Half the length of an end line, in layer units.
    static constexpr double EndLineHalf = 5.0;

    explicit CZqArrowTool(ToolCallTrace *trace);

    // Its own left-button and move handlers are OnLButtonDown and OnMouseMove.
    void HandleLButtonDown(unsigned flags, const CZqPoint &point) override;
    void HandleMouseMove(unsigned flags, const CZqPoint &point) override;
    void Draw(QPainter *painter) override;
    // Adds the point to the leader as a fixed point.
    void OnLButtonDown(unsigned flags, const CZqPoint &point);
    // The cursor point becomes the leader's moving end; the view is refreshed.
    void OnMouseMove(unsigned flags, const CZqPoint &point);
    using CZqSeamTool::OnLButtonDown;
    using CZqSeamTool::OnMouseMove;
    void FinishLeader();
    void ClearCurve();

    int FixedPointCount() const { return m_nFixed; }
    CZqCurve m_leader;
    CZqCurve m_endLines[2];

private:
    void MakeEndLines();

    int m_nFixed = 0;
};
