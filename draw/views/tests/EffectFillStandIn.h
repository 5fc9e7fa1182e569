// The effect-fill engine as the view tests see it: a traced seam that keeps what the view
// hands it.
#pragma once

#include "CZqSeamTool.h"
#include "EffectFillSettings.h"

class EffectFillStandIn : public CZqSeamTool, public EffectFillSettings
{
public:
    explicit EffectFillStandIn(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqLinearFillTool"), -1, trace)
    {
    }

    void SetFill(COLORREF colour, int kind) override
    {
        fillColour = colour;
        fillKind = kind;
    }
    void SetBrush(const EffectBrush &value) override { brush = value; }
    int EditedRegion() const override { return editedRegion; }
    void EditRegion(int index) override { editedRegion = index; }

    COLORREF fillColour = 0;
    int fillKind = 0;
    EffectBrush brush;
    int editedRegion = -1;
};
