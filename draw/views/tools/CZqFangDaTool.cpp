/*
 * A left press makes the tool current and starts the zoom rectangle; the release finishes it at
 * that point.
 */
#include "CZqFangDaTool.h"

int CZqFangDaTool::Attach(CQoBaseView *view)
{
    m_nZoomDirection = 1;
    return CZqViewRectTool::Attach(view);
}

void CZqFangDaTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    if (message == ToolMessage::LButtonDown) {
        Activate();
        StartRect(flags, point);
    } else if (message == ToolMessage::LButtonUp) {
        FinishRect(flags, point);
    }
}
