/*
 * Records click points in pairs.
 */
#include "CZqSingleLabelTool.h"

CZqSingleLabelTool::CZqSingleLabelTool(ToolCallTrace *trace)
    : CZqSeamTool(QStringLiteral("CZqSingleLabelTool"), -1, trace)
{
}

void CZqSingleLabelTool::HandleLButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleLButtonDown(flags, point);
    // A third click overwrites the first point, but the old second point stays readable until the
    // fourth. A right click resets only the count, not the points.
    if (m_nTaken == 2)
        m_nTaken = 0;
    (m_nTaken == 0 ? m_ptFirst : m_ptSecond) = point;
    ++m_nTaken;
}

void CZqSingleLabelTool::HandleRButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleRButtonDown(flags, point);
    m_nTaken = 0;
}
