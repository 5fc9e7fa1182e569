// The topstitch engine of the sewing tool library as this library's tests see it (they link no
// tool library): a logging seam with the input mode its view reads. The engine's own tests drive
// the real one through its view.
#pragma once

#include "CZqSeamTool.h"
#include "ToolInputMode.h"

class TopstitchStandIn : public CZqSeamTool, public ToolInputMode
{
public:
    explicit TopstitchStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqJiMingXianTool"), 11102, trace)
    {
    }

    int InputMode() const override { return inputMode; }

    int inputMode = 0;
};
