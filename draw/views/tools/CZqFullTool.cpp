/*
 * Joins the view before making itself current, then fits and redraws on each left press.
 */
#include "CZqFullTool.h"

int CZqFullTool::Attach(CQoBaseView *view)
{
    const int result = CZqViewRectTool::Attach(view);
    Activate();
    return result;
}

void CZqFullTool::HandleMessage(ToolMessage message, unsigned, CZqPoint)
{
    if (message != ToolMessage::LButtonDown)
        return;
    ZoomToFit();
    Refresh();
}
