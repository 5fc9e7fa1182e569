// The zoom-in and zoom-out tools' common part: a click zooms about the point in the tool's
// direction, a dragged window zooms to it.
#pragma once

#include "CZqViewRectTool.h"
#include "ToolMessage.h"

class CZqZoomWindowTool : public CZqViewRectTool, public ToolOwnHandlers
{
public:
    // direction 1 zooms in, 0 out.
    explicit CZqZoomWindowTool(int direction) : m_nDirection(direction) {}

    int Attach(CQoBaseView *view) override;
    // Button down starts the zoom window (the tool becomes current), button up finishes it.
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

private:
    int m_nDirection;
};
