#include "CZqArrowTool.h"

#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

// A line through the point at right angles to the direction from one point to another.
CZqCurve CrossLine(const CZqPoint &at, const CZqPoint &from, const CZqPoint &to)
{
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0xFF);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0)
        return line;
    const double nx = -dy / length * CZqArrowTool::EndLineHalf;
    const double ny = dx / length * CZqArrowTool::EndLineHalf;
    line.m_ptArray.append(CZqPoint(at.x + nx, at.y + ny, 0.0));
    line.m_ptArray.append(CZqPoint(at.x - nx, at.y - ny, 0.0));
    return line;
}

} // namespace

CZqArrowTool::CZqArrowTool(ToolCallTrace *trace)
    : CZqSeamTool(QStringLiteral("CZqArrowTool"), 11196, trace),
      m_leader(CZqCurve::StylePolyline, 0, 1.0, 0xFF)
{
}

void CZqArrowTool::HandleLButtonDown(unsigned flags, const CZqPoint &point)
{
    OnLButtonDown(flags, point);
}

void CZqArrowTool::HandleMouseMove(unsigned flags, const CZqPoint &point)
{
    OnMouseMove(flags, point);
}

void CZqArrowTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    if (!painter)
        return;
    if (m_leader.GetPtSize() > 1)
        m_leader.Draw(painter, 1.0, ZQRECT{});
}

void CZqArrowTool::OnLButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleLButtonDown(flags, point);
    while (m_leader.GetPtSize() > m_nFixed)
        m_leader.m_ptArray.RemoveAt(m_leader.GetPtSize() - 1);
    m_leader.m_ptArray.append(CZqPoint(point.x, point.y, 0.0));
    ++m_nFixed;
    MakeEndLines();
}

void CZqArrowTool::OnMouseMove(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleMouseMove(flags, point);
    if (m_nFixed == 0)
        return;
    while (m_leader.GetPtSize() > m_nFixed)
        m_leader.m_ptArray.RemoveAt(m_leader.GetPtSize() - 1);
    m_leader.m_ptArray.append(CZqPoint(point.x, point.y, 0.0));
    Refresh();
}

void CZqArrowTool::MakeEndLines()
{
    if (m_nFixed < 2)
        return;
    const ZqList<CZqPoint> &points = m_leader.m_ptArray;
    m_endLines[0] = CrossLine(points.at(0), points.at(0), points.at(1));
    m_endLines[1] = CrossLine(points.at(m_nFixed - 1), points.at(m_nFixed - 2), points.at(m_nFixed - 1));
}

void CZqArrowTool::FinishLeader()
{
    while (m_leader.GetPtSize() > m_nFixed)
        m_leader.m_ptArray.RemoveAt(m_leader.GetPtSize() - 1);
    if (m_nFixed > 2 && GetLayer()) {
        CZqCurve stored = m_leader;
        stored.m_ptArray.append(stored.m_ptArray.at(0));
        GetLayer()->AddCurve(stored);
        CommitEdit();
    }
    ClearCurve();
}

void CZqArrowTool::ClearCurve()
{
    m_leader.m_ptArray.clear();
    m_nFixed = 0;
}
