/*
 * Sets the zoom direction to 0 before the base tool attaches, then opens the zoom window on button
 * down and finishes it on button up.
 */
#include "CZqSuoXiaoTool.h"

int CZqSuoXiaoTool::Attach(CQoBaseView *view)
{
    m_nZoomDirection = 0;
    return CZqViewRectTool::Attach(view);
}

void CZqSuoXiaoTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    if (message == ToolMessage::LButtonDown) {
        Activate();
        StartRect(flags, point);
    } else if (message == ToolMessage::LButtonUp) {
        FinishRect(flags, point);
    }
}
