#include "CZqViewRectTool.h"

void CZqViewRectTool::ZoomAtPoint(const CZqPoint &, double factorX, double factorY)
{
    m_dZoomX = factorX;
    m_dZoomY = factorY;
    m_bFitted = 0;
}

void CZqViewRectTool::ZoomToFit()
{
    m_bFitted = 1;
}

void CZqViewRectTool::CenterOnPoint(const CZqPoint &) {}

void CZqViewRectTool::OnMouseWheel(unsigned, short, const CZqPoint &) {}
