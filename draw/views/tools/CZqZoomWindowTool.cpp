/*
 * Copies the direction fixed at construction into m_nZoomDirection before the base tool attaches,
 * and reacts to left button down and up alone.
 */
#include "CZqZoomWindowTool.h"

int CZqZoomWindowTool::Attach(CQoBaseView *view)
{
    m_nZoomDirection = m_nDirection;
    return CZqViewRectTool::Attach(view);
}

void CZqZoomWindowTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    if (message == ToolMessage::LButtonDown) {
        Activate();
        StartRect(flags, point);
    } else if (message == ToolMessage::LButtonUp) {
        FinishRect(flags, point);
    }
}
