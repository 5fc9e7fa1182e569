// The zoom-out tool: a click zooms out by 0.8 about the point, a dragged window zooms to it.
#pragma once

#include "CZqViewRectTool.h"
#include "ToolMessage.h"

class CZqSuoXiaoTool : public CZqViewRectTool, public ToolOwnHandlers
{
public:
    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return 11159; }
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
};
