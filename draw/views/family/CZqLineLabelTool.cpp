#include "CZqLineLabelTool.h"

CZqLineLabelTool::CZqLineLabelTool(ToolCallTrace *trace)
    : CZqSeamTool(QStringLiteral("CZqLineLabelTool"), -1, trace),
      m_curve(CZqCurve::StylePolyline, 0, 1.0, 0xFF)
{
}

void CZqLineLabelTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    if (painter && m_curve.GetPtSize() > 1)
        m_curve.Draw(painter, 1.0, ZQRECT{});
}

void CZqLineLabelTool::HandleLButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleLButtonDown(flags, point);
    m_point = point;
    ++m_nStep;
    m_curve.m_ptArray.append(CZqPoint(point.x, point.y, 0.0));
}

void CZqLineLabelTool::HandleRButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleRButtonDown(flags, point);
    m_curve.m_ptArray.clear();
    m_point.Clear();
    m_nStep = -1;
}
