#include "CZqMultiLabelTool.h"

CZqMultiLabelTool::CZqMultiLabelTool(ToolCallTrace *trace)
    : CZqSeamTool(QStringLiteral("CZqMultiLabelTool"), -1, trace), m_label(trace)
{
    m_label.m_nDialogMode = 2;
}

int CZqMultiLabelTool::Attach(CQoBaseView *view)
{
    m_label.Attach(view);
    return CZqSeamTool::Attach(view);
}

void CZqMultiLabelTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    m_label.Draw(painter);
}

void CZqMultiLabelTool::HandleLButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleLButtonDown(flags, point);
    if (m_nClicks == 0)
        m_label.m_ptObject = point;
    m_label.OnLButtonDown(flags, ZQPOINT(point));
    if (++m_nClicks == 2) {
        m_nClicks = 0;
        m_label.OnRButtonDown(flags, point);
    }
}

void CZqMultiLabelTool::HandleRButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleRButtonDown(flags, point);
    m_label.m_leader.m_ptArray.clear();
    m_nClicks = 0;
}
