// The effect-fill engine, as far as its view reaches it: the fill and the gradient its view
// hands it.
#pragma once

#include "CZqSeamTool.h"

class CZqLinearFillTool : public CZqSeamTool
{
public:
    explicit CZqLinearFillTool(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqLinearFillTool"), -1, trace)
    {
    }

    int m_nFillColor = 0;
    int m_nFillKind = 0;
    int m_nEffectMode = 0;
    int m_nFirstColor = 0;
    int m_nSecondColor = 0;
};
