// The fit-all tool: current from its attach; every left click fits the drawing.
#pragma once

#include "CZqViewRectTool.h"
#include "ToolMessage.h"

class CZqFullTool : public CZqViewRectTool, public ToolOwnHandlers
{
public:
    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return 11160; }
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
};
