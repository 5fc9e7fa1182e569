/*
 * Holds a rectangle as two opposite corners and stores it as four separate side curves. The first
 * press sets both corners, moves shift corner3, and a press with both corners set stores the sides
 * and resets. A caller that wants exact sizes calls SetSize between the drag and that last press.
 */
#include "CZqPenRectTool.h"

#include "CQoViewHost.h"
#include "PenShared.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"

#include <QPainter>

namespace {

// The tolerance of a side's middle point on it.
constexpr double kMiddleOnSide = 3.0;

// A side in the base drawing colour, as the pen's lines are drawn.
CZqCurve Side(const PenGeometry::RectangleCorners &corners, int i)
{
    // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
    CZqCurve side = TwoPtGetCurve(corners.corner[i], corners.corner[(i + 1) % 4]);
    side.SetColor(CZqColor::s_colorBase);
    return side;
}

} // namespace

void CZqPenRectTool::Reset()
{
    // Cleared corners read as infinite, which makes the next press count as a first one.
    corner1.Clear();
    corner3.Clear();
    started = 0;
}

CZqPoint CZqPenRectTool::GetCorner3() const
{
    if (corner1.IsInfPt() || corner3.IsInfPt())
        return corner3;
    // corner3 itself keeps the raw drag point, so leaving square mode brings the free rectangle
    // back.
    return squareMode ? PenGeometry::SquareOppositeCorner(corner1, corner3) : corner3;
}

PenGeometry::RectangleCorners CZqPenRectTool::Corners() const
{
    return PenGeometry::RectangleFromCorners(corner1, GetCorner3());
}

void CZqPenRectTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    if (!corner1.IsInfPt() && !corner3.IsInfPt()) {
        StoreSides();
        return;
    }
    started = 1;
    corner1 = CZqPoint(point.x, point.y, 0.0);
    // Both corners are set at once, so a second press without a move reaches StoreSides, which
    // finds no width and only resets.
    corner3 = corner1;
}

void CZqPenRectTool::OnMouseMove(unsigned, ZQPOINT point)
{
    if (started)
        corner3 = CZqPoint(point.x, point.y, 0.0);
}

int CZqPenRectTool::SetSize(double w, double h, int fit)
{
    if (corner1.IsInfPt() || corner3.IsInfPt())
        return 0;
    const PenGeometry::SizedCorner sized =
        PenGeometry::SizedDragCorner(corner1, corner3, w, h, fit != 0, squareMode);
    if (!sized.applied)
        return 0;
    corner3 = sized.dragged;
    return 1;
}

void CZqPenRectTool::StoreSides()
{
    const CZqPoint opposite = GetCorner3();
    // A rectangle without width or height would store sides of no length.
    if (!m_pLayer || opposite.x == corner1.x || opposite.y == corner1.y) {
        Reset();
        return;
    }
    const PenGeometry::RectangleCorners corners = Corners();
    const bool middlePoints = Host().AutoAddPoint() != 0;
    for (int i = 0; i < 4; ++i) {
        CZqCurve side = Side(corners, i);
        if (middlePoints)
            side.AddPoint(GetCurveCenterPoint(&side), kMiddleOnSide);
        m_pLayer->AddCurve(side);
    }
    // One commit after the loop makes the four sides a single undo step.
    CommitEdit();
    Reset();
}

void CZqPenRectTool::Draw(QPainter *painter)
{
    if (!painter || !started || corner1.IsInfPt() || corner3.IsInfPt())
        return;
    const PenGeometry::RectangleCorners corners = Corners();
    for (int i = 0; i < 4; ++i) {
        CZqCurve side = Side(corners, i);
        side.Draw(painter, 1.0, ZQRECT{});
        DrawPenLabel(painter, m_pLayer, side.GetCenterPt(1), PenLengthText(Host(), side.GetPerimeter()));
    }
}
