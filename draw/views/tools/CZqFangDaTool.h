// The zoom-in tool: a click zooms in by 1.2 about the point, a dragged window zooms to it.
#pragma once

#include "CZqViewRectTool.h"
#include "ToolMessage.h"

class CZqFangDaTool : public CZqViewRectTool, public ToolOwnHandlers
{
public:
    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return 11158; }
    // Button down starts the zoom window (the tool becomes current), button up finishes it.
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
};
